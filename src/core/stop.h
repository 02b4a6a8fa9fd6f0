// Every run ends here: Esc, the close button, and every error.
#pragma once

#include <QString>

#include "core/machine.h"

namespace ziglet {

// "Ошибка в строке" + NumberText(line) + "." + CR LF + text.
QString LineMessage(int line, const QString& text);

// Shows the message naming the current line, then stops the run. A hint,
// when there is one, follows the message for a host that shows hints.
void ReportRunError(Machine& m, const QString& text, const QString& hint = {});

// Shows a message without the line, then stops the run.
void ReportStandaloneError(Machine& m, const QString& text);

// Ends the run and gives the workbench back (which puts the caret back,
// Workbench::AfterStop); once, however often it is called.
void StopRun(Machine& m);

// A command gave up without a message and the run ends: the host hears of the
// line it was on.
void ReportGivingUp(Machine& m);

}  // namespace ziglet
