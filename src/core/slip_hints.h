// Hints for a child's slips, shown under a message by a host that shows
// hints: the word or file nearest to what was typed.
#pragma once

#include <QString>

#include "core/machine.h"

namespace ziglet {

// "Может быть, «вперед»?"
QString MaybeHint(const QString& word);

// For a file name not found in the program folder's `folder` (Картинки,
// Фоны): the file there nearest to it, or empty. Names are compared
// regardless of case, as files are found.
QString FileHint(Machine& m, const QString& folder, const QString& name);

}  // namespace ziglet
