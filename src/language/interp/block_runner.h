// The interpreter runs ranges of program lines, dispatching each on its row of
// the statement table that the load pass made; loops and block conditions call
// RunBlock again on a sub-range, so the nesting of the program becomes recursion.
#pragma once

#include <QString>

#include "core/machine.h"

namespace ziglet {

enum class BlockMode { Counted = 1, ForLoop = 2, WhileCondition = 3 };

struct BlockRun {
    int firstLine = 0;
    int lastLine = 0;
    int passCount = 0;  // counted mode: passes left
    BlockMode mode = BlockMode::Counted;
    int fromValue = 0;
    int toValue = 0;
    int stepValue = 0;
    QString blockText;  // for-loop: the variable's name; while: the condition
};

// Which interpreter runs a block: 0 the main program, 1..4 the event interpreters.
using Performer = int;
constexpr Performer MainPerformer = 0;

// The line being executed, handed to every command.
struct LineContext {
    Machine& m;
    Performer performer;
    const BlockRun& block;
    int& k;  // commands that consume several lines leave it on the last one consumed
    // Set by a command that ends the block at once: an error it reported
    // itself, or a jump to a label outside the block.
    bool leaveBlock = false;
};

void RunBlock(Machine& m, BlockRun block, Performer performer);

struct Statement;
// Runs the command of a line or of a part of one. Returns false when the line
// is not understood. The one-line condition comes back here with its parts.
bool DispatchStatement(LineContext& c, const Statement& s);
// The same for a one-line condition's part the table did not prepare, classified now.
bool PrepareAndDispatch(LineContext& c, QString text);

// The pending jump of the interpreter: the run's own for the main program.
int& PendingJumpOf(Machine& m, Performer performer);

}  // namespace ziglet
