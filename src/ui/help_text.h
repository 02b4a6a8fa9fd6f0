// The text of the help dialog: the commands of the language with examples.
#pragma once

#include <QString>

namespace ziglet {

// Lines joined with CR LF; the text ends with CR LF.
QString HelpText();

}  // namespace ziglet
