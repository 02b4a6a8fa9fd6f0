// Where the caret was when a run began, so that the window can put it back
// when the run ends, allowing for what the load pass's tidying did to its line
// (blanks collapsed, trailing blanks dropped).
#pragma once

#include <QString>

#include "core/editor.h"

namespace ziglet {

struct CaretRecord {
    int line = 1;
    int column = 0;    // from the first character of the line
    QString lineText;  // the line as it was before the run tidied it
};

// Records the caret and leaves it at the start of its line, where a run has
// always left it.
CaretRecord RecordCaret(Editor& editor);
// After a run: back where the record says, or at the start of the last line.
void RestoreCaret(Editor& editor, const CaretRecord& caret, bool toLastLine);

}  // namespace ziglet
