/*
 * Prints the --trace lines. Before each line number it prints the values that changed, measured
 * against last_, the values seen the time before.
 */
#include "trace.h"

#include "output.h"

namespace ziglet {

void TracePrinter::LineRunning(const Machine& m, int line) {
    PrintChanges(m);
    PrintLine(QStringLiteral("LINE ") + QString::number(line));
}

void TracePrinter::PrintChanges(const Machine& m) {
    std::vector<WatchedValue> now = WatchValues(m);
    const std::vector<bool> changed = ChangedValues(last_, now);
    for (size_t i = 0; i < now.size(); ++i)
        if (changed[i])
            PrintLine(
                VisibleText(QStringLiteral("SET ") + now[i].FullName() + u' ' + now[i].value));
    // The values just compared become the baseline, so each change is printed once.
    last_ = std::move(now);
}

}  // namespace ziglet
