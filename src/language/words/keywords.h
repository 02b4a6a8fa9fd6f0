// The words the interpreter's code names, each checked against the table of
// the language's words when it compiles.
#pragma once

#include "words/words.h"

namespace ziglet::keyword {

// Prefixes naming the object a command is for.
inline constexpr Keyword PicturePrefix = Listed(u"картинка.");
inline constexpr Keyword Turtle = Listed(u"черепаха");
inline constexpr Keyword TurtlePrefix = Listed(u"черепаха.");
// The objects of спрятать, показать, очистить.
inline constexpr Keyword TurtleObject = Listed(u"черепах");
inline constexpr Keyword Background = Listed(u"фон");

inline constexpr Keyword Heading = Listed(u".угол");
inline constexpr Keyword Rgb = Listed(u"rgb");

// Statements and their parts.
inline constexpr Keyword JumpTo = Listed(u"перейти к");
inline constexpr Keyword Repeat = Listed(u"повторить");
inline constexpr Keyword Repeating = Listed(u"повторять");
inline constexpr Keyword For = Listed(u"для");
inline constexpr Keyword To = Listed(u"до");
inline constexpr Keyword Step = Listed(u"шаг");
inline constexpr Keyword While = Listed(u"пока");
inline constexpr Keyword If = Listed(u"если");
inline constexpr Keyword Then = Listed(u"то");
inline constexpr Keyword Else = Listed(u"иначе");
inline constexpr Keyword ConditionEnd = Listed(u"конец условия");
inline constexpr Keyword Event = Listed(u"событие");
inline constexpr Keyword EventEnd = Listed(u"конец события");
inline constexpr Keyword KeyPressed = Listed(u"нажата клавиша");
inline constexpr Keyword Variable = Listed(u"переменная");
inline constexpr Keyword Picture = Listed(u"картинка");

}  // namespace ziglet::keyword
