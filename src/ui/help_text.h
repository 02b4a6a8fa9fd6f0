// The text of the help dialog: the commands of the language with examples,
// and at the end a line pointing to F1 and the manual.
#pragma once

#include <QString>

namespace ziglet {

// Lines joined with CR LF; the text ends with CR LF.
QString HelpText();

}  // namespace ziglet
