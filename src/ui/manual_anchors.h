// Where F1 opens the manual: the section of the command under the caret. The
// sections are the ids of the manual's page (ziglet.html).
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace ziglet {

// The section for the word at `column` of an editor line (the caret may stand
// just after the word); when that word has none, the section of the line's
// command; empty when the line has none either.
QString ManualAnchor(QStringView line, int column);

// Every section ManualAnchor can give.
QStringList ManualAnchors();

}  // namespace ziglet
