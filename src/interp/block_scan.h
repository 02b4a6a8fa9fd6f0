// What the searches for a block's braces or closing line share.
#pragma once

#include <QString>
#include <QStringView>
#include <algorithm>

#include "interp/block_runner.h"

namespace ziglet {

// A program line before its comment: what StripComment keeps, less trailing
// blanks that no scan looks at, and without a copy, since the scans read many
// lines they never run.
inline QStringView CodeOf(QStringView line) {
    const qsizetype quote = line.indexOf(u'\'');
    return quote < 0 ? line : line.left(quote);
}

// Which braces a program line holds before its comment, read in one pass.
struct Braces {
    bool opening = false;
    bool closing = false;
};
inline Braces BracesOf(QStringView line) {
    Braces braces;
    for (QChar ch : line) {
        if (ch == u'\'') break;
        if (ch == u'{') braces.opening = true;
        if (ch == u'}') braces.closing = true;
    }
    return braces;
}

// Is the text empty once its blanks are trimmed? (Tabs are not blanks.)
inline bool OnlyBlanks(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar ch) { return ch == u' '; });
}

// Reports a search that ran past the last line of the running block and leaves
// the block: the text alone when that line is the end of the program, with the
// line "Выход за операторные скобки." when an enclosing block ended first.
void ReportMissingEnd(LineContext& c, const QString& text);

}  // namespace ziglet
