// Program text to a finished run: the program in a folder of its own, run by
// StartRun on a FakeHost that ends the run once the main program is over.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include "engine/machine.h"
#include "run/run.h"
#include "support/fake_host.h"

namespace ziglet {

// Ends the run when the main program has finished, after one more frame.
class OneRunHost : public FakeHost {
public:
    Machine* machine = nullptr;
    void MainFinished() override { machine->run.running = false; }
};

struct ProgramRun {
    QTemporaryDir folder;
    OneRunHost host;
    Machine m{host};

    // The editor's text, lines ending in CR LF.
    explicit ProgramRun(const QString& text) {
        host.folder = folder.path();
        host.text = text;
        host.machine = &m;
    }
    explicit ProgramRun(const QStringList& lines) : ProgramRun(lines.join(QStringLiteral("\r\n"))) {}

    ProgramRun& Run() {
        StartRun(m);
        EXPECT_EQ(m.blockDepth, 0) << "every RunBlock returned";
        return *this;
    }
    // The value of the last variable of that name, "(none)" when none is declared.
    QString Variable(const QString& name) const {
        for (const VariableRow& row : m.variables)
            if (row.name == name) return row.value;
        return QStringLiteral("(none)");
    }
};

}  // namespace ziglet
