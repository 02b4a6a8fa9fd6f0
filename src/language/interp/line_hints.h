// The hint under "Неизвестная команда, переменная или картинка.": the word
// of the language, variable or picture nearest to the line's first word, or
// the declaration an assignment to an undeclared name lacks.
#pragma once

#include <QString>

#include "core/machine.h"

namespace ziglet {

// `code` is the line as the run reads it (lower case, without its comment);
// empty when nothing is close enough to say.
QString UnknownLineHint(const Machine& m, const QString& code);

}  // namespace ziglet
