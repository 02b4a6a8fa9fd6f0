// The program as the load pass leaves it: its lines and the tables made from
// them. Nothing here changes during a run, so the statement table made from
// it stays true until the next load pass.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace ziglet {

struct EventRow {
    int key = 0;
    int firstLine = 0;  // header + 1
    int lastLine = 0;   // the line before "конец события"
};

// The table of the program lines that the language makes at every load pass.
struct StatementTable;
class ExpressionPrograms;

struct Program {
    // Index 0 of each list is a placeholder so that line k is lines[k].
    std::vector<QString> lines{QString()};
    std::vector<EventRow> events{EventRow{}};
    QStringList labels;
    int variableDeclarations = 0;  // how many times the variables' names were declared
    std::shared_ptr<const StatementTable> statements;
    // The evaluator's parses by the shape of the text, which no state of a run changes.
    std::shared_ptr<ExpressionPrograms> expressionPrograms;
    bool loadFailed = false;
    int loadFailedLine = 0;  // the line the load pass's error names, 0 for none

    int LineCount() const { return int(lines.size()) - 1; }
    int EventCount() const { return int(events.size()) - 1; }
};

}  // namespace ziglet
