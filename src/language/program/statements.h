// What the load pass learns once about every program line, since neither the
// lines nor the names of the variables and pictures change during a run: the
// command a line holds, where its argument starts, a plain number's value,
// the parts of a one-line condition, and where the blocks it opens end. The
// run dispatches on this table; expressions are still read from their text
// when they run, since values are texts.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/machine.h"
#include "expr/command_number.h"
#include "expr/variable_template.h"
#include "program/comparison.h"
#include "words/words.h"

namespace ziglet {

struct ConditionParts;

struct Statement {
    StatementKind kind = StatementKind::Nothing;
    QString text;            // the prepared line (or part of one) the command reads
    qsizetype argument = 0;  // where the argument starts in `text`
    int row = 0;             // Assign: the variable's row; Picture: the picture's
    int word = -1;           // the row of LanguageWords its line begins with; -1: none
    PictureForm form = PictureForm::Assign;
    std::optional<double> number;  // the argument, when it is a plain number
    QString expression;            // otherwise the argument without its blanks, as evaluated
    // An expression whose preparation no state of the run can change is
    // prepared at load; its value, once evaluated without a fault, is kept.
    bool fixed = false;
    QString prepared;
    mutable std::optional<double> fixedValue;
    // Otherwise, when its only references are variables: the places of their values.
    std::unique_ptr<const VariableTemplate> variables;
    std::unique_ptr<const ConditionParts> condition;  // Condition only

    QStringView Argument() const { return QStringView(text).sliced(argument); }
    QString ArgumentText() const { return text.mid(argument); }
};

// The one-line and block forms of "если … то …" as its text decides them.
struct ConditionParts {
    Comparison comparison;
    QString thenText;  // the part to run when the comparison holds; empty: none
    QString elseText;  // the part after "иначе"; empty: none
    // Nothing after " то": a block to "конец условия" follows. A line without
    // either part that is no such header is a block that ends on itself.
    bool opensBlock = false;
    // The parts classified, unless the condition nests deeper than the load
    // pass looks: those are classified when they run.
    std::unique_ptr<const Statement> thenPart;
    std::unique_ptr<const Statement> elsePart;
};

// Where the blocks that begin on each line end, as the scans of the running
// program would find them over all the lines after it (0: none). The run checks
// each answer against the block it runs in, so that a missing end is reported
// when it is reached, in the words of the block it ran past.
struct BlockEnds {
    // The first later line with code (or an opening brace) before its comment.
    std::vector<int> nextCode;
    // For a line whose "{" opens a loop's body: the line whose "}" closes it.
    std::vector<int> loopClosing;
    // For a block condition's line: its "конец условия", and its own "иначе".
    std::vector<int> conditionEnd;
    std::vector<int> conditionElse;
    // For an event's header met in a block: the line "конец события" after it.
    std::vector<int> eventEnd;
};

struct StatementTable {
    std::vector<Statement> lines;  // index 0 unused, as in Program::lines
    std::vector<bool> blank;       // nothing to run: not waited for by the main program
    BlockEnds ends;
};

// The value alone of ExpressionValue, 0 after a fault.
double ArgumentValue(Machine& m, const Statement& s);
// The value of the argument as an expression: EvaluateExpression's. Inline,
// so that a command that goes on with the value does not pay for the flag.
inline ExpressionResult ExpressionValue(Machine& m, const Statement& s) {
    const double value = ArgumentValue(m, s);
    return {value, !m.run.running};
}
// The command's number from its argument: CommandNumber's, with the trimming done at load.
inline ExpressionResult ArgumentNumber(Machine& m, const Statement& s) {
    return CommandNumber(ExpressionValue(m, s));
}

// Classifies a line (or part of one) before its comment as the dispatch reads it.
Statement ClassifyStatement(Machine& m, QString text);
// The same for a part of a one-line condition met while running, beyond the
// depth the table prepared: only its own level, since each deeper one is
// classified when it is reached (preparing them again at every level would
// cost the square of the line's length).
Statement ClassifyConditionPart(Machine& m, QString text);

// The table of the machine's lines, variables and pictures.
void MakeStatementTable(Machine& m);

}  // namespace ziglet
