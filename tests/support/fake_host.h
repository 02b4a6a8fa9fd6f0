// A host for unit tests: an in-memory editor, a clock that moves only when
// the engine waits, and every message kept for the test to read.
#pragma once

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "core/host.h"
#include "core/machine.h"

namespace ziglet {

class FakeHost : public Host {
public:
    QString text;
    int caret = 0;
    bool modified = false;
    double clock = 0;
    QStringList messages;
    QStringList soundNames;  // every "звук =", as written
    QStringList sounds;      // the files found for them
    int beeps = 0;
    int locks = 0;
    int unlocks = 0;
    int afterStops = 0;
    QString folder = QStringLiteral(".");
    std::optional<FileIdentity> programFile;
    QStringList gaveUp;  // "line: text" of each run that ended without a message

    void ProcessMessages() override {}
    bool InputWaiting() override { return false; }
    double TickCount() override { return clock; }
    void WaitUntil(double deadline) override { clock = std::max(clock, std::floor(deadline) + 1); }
    void ShowFrame(const QImage&) override {}
    void ShowGameScreen(bool) override {}
    void ShowMessage(const QString& t) override { messages << t; }
    void PlaySound(const QString& name, const QString& path, const WaveSound&) override {
        soundNames << name;
        if (!path.isEmpty()) sounds << path;
    }
    void Beep() override { ++beeps; }
    void RunGaveUp(int line, const QString& t) override {
        gaveUp << QString::number(line) + QStringLiteral(": ") + t;
    }
    QString EditorText() override { return text; }
    void SetEditorText(const QString& t) override {
        text = t;
        caret = 0;
        modified = true;
    }
    int EditorCaret() override { return caret; }
    void SetEditorCaret(int offset) override { caret = std::clamp(offset, 0, int(text.size())); }
    bool TextModified() override { return modified; }
    void SetTextModified(bool m) override { modified = m; }
    void LockWorkbench() override { ++locks; }
    void UnlockWorkbench() override { ++unlocks; }
    void AfterStop() override { ++afterStops; }
    QString ProgramFolder() override { return folder; }
    std::optional<FileIdentity> ProgramFile() override { return programFile; }
};

}  // namespace ziglet
