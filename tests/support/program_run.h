// Program text to a run: the program in a folder of its own on a FakeHost
// whose run ends once the main program is over. Run it whole by StartRun, or
// only load it and run blocks, commands and events by hand.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <initializer_list>

#include "core/machine.h"
#include "core/stop.h"
#include "interp/block_runner.h"
#include "program/load.h"
#include "run/run.h"
#include "support/fake_host.h"
#include "support/utf8.h"

namespace ziglet {

// Ends the run when the main program has finished, after one more frame.
// Hosts of tests that need more derive from it.
class OneRunHost : public FakeHost {
public:
    Machine* machine = nullptr;
    void MainFinished() override { machine->run.running = false; }
};

// The message of an error on a line, as the run reports it.
inline QString LineError(int line, const char* text) {
    return LineMessage(line, U(text));
}

template <typename RunHost = OneRunHost>
struct ProgramRunOn {
    QTemporaryDir folder;
    RunHost host;
    Machine m{host};

    // The editor's text, lines ending in CR LF.
    explicit ProgramRunOn(const QString& text) {
        host.folder = folder.path();
        host.text = text;
        host.machine = &m;
    }
    explicit ProgramRunOn(const char* text) : ProgramRunOn(U(text)) {}
    explicit ProgramRunOn(const QStringList& lines)
        : ProgramRunOn(lines.join(QStringLiteral("\r\n"))) {}
    ProgramRunOn(std::initializer_list<const char*> lines) : ProgramRunOn(Utf8(lines)) {}

    // The whole run, from the Run command to its end.
    ProgramRunOn& Run() {
        StartRun(m);
        EXPECT_EQ(m.run.blockDepth, 0) << "every RunBlock returned";
        return *this;
    }
    // Only the load pass.
    ProgramRunOn& Load() {
        LoadProgram(m);
        return *this;
    }
    // Loaded and in the middle of a run without a game screen: frames draw and
    // poll nothing.
    ProgramRunOn& LoadRunning() {
        Load();
        m.run.running = true;
        return *this;
    }
    // The loaded program's lines run as the main program's block.
    ProgramRunOn& RunMainBlock() {
        EXPECT_FALSE(m.program.loadFailed) << Message().toStdString();
        m.run.running = true;
        RunLines(1, m.program.LineCount(), MainPerformer);
        EXPECT_EQ(m.run.blockDepth, 0) << "every RunBlock returned";
        return *this;
    }
    void RunLines(int first, int last, Performer performer) {
        BlockRun block;
        block.firstLine = first;
        block.lastLine = last;
        block.passCount = 1;
        RunBlock(m, block, performer);
    }

    // The first message shown, empty when none.
    QString Message() const { return host.messages.value(0); }
    // The value of the last variable of that name, "(none)" when none is declared.
    QString Variable(const QString& name) const {
        for (const VariableRow& row : m.run.variables)
            if (row.name == name) return row.value;
        return QStringLiteral("(none)");
    }
    QString Variable(const char* name) const { return Variable(U(name)); }

private:
    static QStringList Utf8(std::initializer_list<const char*> lines) {
        QStringList list;
        for (const char* line : lines) list << U(line);
        return list;
    }
};

using ProgramRun = ProgramRunOn<>;

}  // namespace ziglet
