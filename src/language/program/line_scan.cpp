/*
 * Tells a block condition from a one-line one: the line starts with the if keyword and only blanks
 * follow the first " то".
 */
#include "program/line_scan.h"

#include <QString>

#include "words/keywords.h"

namespace ziglet {

bool OpensConditionBlock(QStringView code) {
    static const QString Then = QString(u' ').append(keyword::Then.Text());
    if (!code.startsWith(keyword::If.Text())) return false;
    const qsizetype then = code.indexOf(Then);
    return then >= 0 && OnlyBlanks(code.mid(then + Then.size()));
}

}  // namespace ziglet
