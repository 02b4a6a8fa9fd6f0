#include "headless_host.h"

#include <cmath>
#include <cstdio>

#include "engine/stop.h"
#include "interp/key_events.h"

namespace ziglet {

namespace {

// Sound lines go out at once, in order with the messages.
void PrintLine(const QString& line) {
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

// A program's text may hold control characters; they reach the terminal as
// \xHH, never raw.
QString WithoutControls(const QString& text) {
    QString out;
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0))
            out += QStringLiteral("\\x%1").arg(int(u), 2, 16, QLatin1Char('0'));
        else
            out += ch;
    }
    return out;
}

}  // namespace

HeadlessHost::HeadlessHost(const RunOptions& options, const QString& programText)
    : options_(options), text_(programText) {}

void HeadlessHost::StopAsEsc() {
    if (!machine_ || !machine_->run.running) return;
    machine_->run.running = false;
    StopRun(*machine_);
}

void HeadlessHost::WaitUntil(double deadline) {
    // Nothing real to wait for: time jumps to just past the deadline.
    clock_ = std::max(clock_, std::floor(deadline) + 1);
}

void HeadlessHost::FrameStarting(long long frame) {
    for (const ScriptedKey& key : options_.keys)
        if (key.downBefore == frame) WindowKeyDown(*machine_, key.code);
}

bool HeadlessHost::FrameWanted() {
    lastFrame_.Skip(*machine_);
    return false;
}

void HeadlessHost::BackBufferChanging(const QRect& area) {
    lastFrame_.BackBufferChanging(*machine_, area);
}

void HeadlessHost::BackBufferPixelsChanging(std::span<const int> offsets, int) {
    lastFrame_.BackBufferPixelsChanging(*machine_, offsets);
}

void HeadlessHost::FrameEnded(long long frame) {
    for (const ScriptedKey& key : options_.keys)
        if (key.upAfter == frame) WindowKeyUp(*machine_, key.code);
    if (frame >= options_.maxFrames && machine_->run.running) {
        budgetEnded_ = true;
        StopAsEsc();
        return;
    }
    if (mainFinished_ && ++framesAfterMain_ >= options_.framesAfterMain) StopAsEsc();
}

void HeadlessHost::MainFinished() {
    mainFinished_ = true;
    if (options_.framesAfterMain <= 0) StopAsEsc();
}

void HeadlessHost::ShowMessage(const QString& text) {
    messageShown_ = true;
    QString line = QStringLiteral("MESSAGE: ") + text;
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" | "));
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

void HeadlessHost::PlaySound(const QString& name, const QString&) {
    // "звук =" without a name: the line is SOUND alone, no trailing blank.
    PrintLine(name.isEmpty() ? QStringLiteral("SOUND") : QStringLiteral("SOUND ") + WithoutControls(name));
}

void HeadlessHost::Beep() {
    PrintLine(QStringLiteral("BEEP"));
}

void HeadlessHost::SetEditorText(const QString& text) {
    text_ = text;
    caret_ = 0;
    modified_ = true;
}

void HeadlessHost::SetEditorCaret(int offset) {
    caret_ = std::clamp(offset, 0, int(text_.size()));
}

}  // namespace ziglet
