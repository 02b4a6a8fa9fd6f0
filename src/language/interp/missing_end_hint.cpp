#include "interp/missing_end_hint.h"

#include <QStringList>
#include <algorithm>

#include "core/text.h"
#include "program/line_scan.h"
#include "program/statements.h"

namespace ziglet {

namespace {

int Indentation(QStringView line) {
    int width = 0;
    for (QChar ch : line) {
        if (ch == u' ')
            ++width;
        else if (ch == u'\t')
            width += 4;
        else
            break;
    }
    return width;
}

}  // namespace

QString MissingEndHint(Machine& m, OpenBlock kind, int opening, int last) {
    if (!m.speaker.WantsHints()) return {};
    const Program& p = m.program;
    const BlockEnds& ends = p.statements->ends;
    // The lines as written: the load pass's lines have lost their indentation.
    const QStringList written = m.editor.EditorText().split(CrLf);
    auto indentation = [&](int k) {
        return k - 1 < written.size() ? Indentation(written[k - 1]) : 0;
    };
    // The innermost block whose end stands at another indentation than its
    // opening took an end that was not written for it.
    int open = opening;
    for (int k = std::min(last, p.LineCount()); k > opening; --k) {
        const bool opens = kind == OpenBlock::Loop ? BracesOf(p.lines[k]).opening
                                                   : OpensConditionBlock(CodeOf(p.lines[k]));
        if (!opens) continue;
        const int end = kind == OpenBlock::Loop ? ends.loopClosing[k] : ends.conditionEnd[k];
        if (end != 0 && end <= last && indentation(end) != indentation(k)) {
            open = k;
            break;
        }
    }
    return kind == OpenBlock::Loop
               ? QStringLiteral("Скобка «{» в строке %1 не закрыта.").arg(open)
               : QStringLiteral("Для условия в строке %1 нет «конец условия».").arg(open);
}

}  // namespace ziglet
