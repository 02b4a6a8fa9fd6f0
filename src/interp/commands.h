// The commands the dispatcher hands a line to. Each takes the text after its
// keyword (untrimmed unless said otherwise) and reports its own errors.
#pragma once

#include <QString>
#include <optional>

#include "interp/block_runner.h"

namespace ziglet {

// Assignments and object properties.
void AssignVariable(LineContext& c, int row, const QString& text);  // the whole prepared line
// What a line beginning with a picture's name does, by the word after the name.
enum class PictureForm {
    Assign,
    Heading,
    X,
    Y,
    Forward,
    Back,
    TurnLeft,
    TurnRight,
    Place,
    Visibility
};
// `text` is the whole line, `argument` what follows the name and its word.
void PictureCommand(LineContext& c, int row, PictureForm form, const QString& text,
                    QStringView argument);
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
// "если ...". False when the line is not understood.
bool ConditionCommand(LineContext& c, const QString& text);

// Text output (main interpreter only).
void WriteCommand(LineContext& c, const QString& argument);
// The printed text of quoted literals joined by "+" to expressions; reports
// its own errors and gives nothing then.
std::optional<QString> JoinText(Machine& m, const QString& text);

}  // namespace ziglet
