// The commands the dispatcher hands a line to, each reporting its own errors.
// Most take the text after their keyword, untrimmed; those that read the whole
// line, or the statement table's row, say so beside them.
#pragma once

#include <QString>
#include <optional>

#include "interp/block_runner.h"
#include "program/statements.h"

namespace ziglet {

// Assignments and object properties.
void AssignVariable(LineContext& c, const Statement& s);
// A line beginning with a picture's name, by the word after the name.
void PictureCommand(LineContext& c, const Statement& s);
void SetBackground(LineContext& c, const QString& text);  // the whole line "фон = ..."
void HideObject(LineContext& c, const QString& name);
void ShowObject(LineContext& c, const QString& name);
void ClearObject(LineContext& c, const QString& name);
void PlaySoundCommand(LineContext& c, const QString& text);  // the whole line "звук = ..."

// Control flow. These may consume several lines and move c.k.
enum class LoopCondition { True, False, NoOperator };
// The condition of a while-loop, with the loop's order of comparison operators.
LoopCondition EvaluateLoopCondition(Machine& m, const QString& condition);
void PauseCommand(LineContext& c, const QString& argument);
void JumpCommand(LineContext& c, const QString& text);  // the whole line "перейти к ..."
void LoopCommand(LineContext& c, const QString& text);  // "повторить ..." / "повторять ..."
// "если ...", whose parts the table holds. False when the chosen part is not understood.
bool ConditionCommand(LineContext& c, const Statement& s);

// Text output (main interpreter only).
void WriteCommand(LineContext& c, const QString& argument);
// The printed text of quoted literals joined by "+" to expressions; reports
// its own errors and gives nothing then.
std::optional<QString> JoinText(Machine& m, const QString& text);

}  // namespace ziglet
