// Arbitrary bytes as a program file: decoded, loaded and run without a window
// for a few frames, with the keys of the program's events pressed and released
// at frames chosen by the input; a form feed starts another program run on the
// same machine. No input may crash, hang or leak.
#include <QDirIterator>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/machine.h"
#include "core/stop.h"
#include "interp/key_events.h"
#include "platform/program_file.h"
#include "run/run.h"
#include "support/fake_host.h"

namespace {

using namespace ziglet;

// A run ends as if Esc were pressed after this many frames, or after this many
// calls for the window's messages (every main-program line asks 100 times), so
// that endless programs end too.
constexpr long long FrameBudget = 200;
constexpr long long MessageBudget = 200000;
// Keys pressed in one run at most.
constexpr int MaxKeys = 8;

// What a key press does and when: down before frame `down`, up after frame `up`.
struct KeyPress {
    int code = 0;
    long long down = 0;
    long long up = 0;
};

// A small generator of frame numbers, seeded by the input, so that an input
// always presses its keys at the same frames.
class Choices {
public:
    explicit Choices(const uint8_t* data, size_t size) {
        for (size_t i = 0; i < size; ++i) state_ = (state_ ^ data[i]) * 0x100000001B3ULL;
    }
    unsigned Next(unsigned bound) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return unsigned(state_ >> 33) % bound;
    }

private:
    uint64_t state_ = 0xCBF29CE484222325ULL;
};

class FuzzHost : public FakeHost {
public:
    FuzzHost(const QString& programFolder, Choices& choices) : choices_(choices) {
        folder = programFolder;
    }
    void Attach(Machine* machine) { machine_ = machine; }

    // The user puts a new text into the editor; frames of the next run are
    // counted from its first one.
    void NextRun(const QString& programText) {
        text = programText;
        caret = 0;
        keys_.clear();
        firstFrame_ = 0;
        messages_ = 0;
        framesAfterMain_ = 0;
        mainFinished_ = false;
    }

    void ProcessMessages() override {
        if (++messages_ >= MessageBudget) StopAsEsc();
    }
    void FrameStarting(long long frame) override {
        // The events are known once the load pass is over, before the first frame.
        if (firstFrame_ == 0) {
            firstFrame_ = frame;
            PlanKeys();
        }
        for (const KeyPress& key : keys_)
            if (key.down == frame - firstFrame_ + 1) WindowKeyDown(*machine_, key.code);
    }
    void FrameEnded(long long frame) override {
        frame -= firstFrame_ - 1;
        for (const KeyPress& key : keys_)
            if (key.up == frame) WindowKeyUp(*machine_, key.code);
        if (frame >= FrameBudget || (mainFinished_ && ++framesAfterMain_ > 20)) StopAsEsc();
    }
    void MainFinished() override { mainFinished_ = true; }
    // Pixels are copied into a few frames only: that path is the same each
    // time, and copying every frame would slow the search tenfold.
    bool FrameWanted() override { return machine_->run.framesComposed % 16 == 1; }

    void StopAsEsc() {
        if (!machine_->run.running) return;
        machine_->run.running = false;
        StopRun(*machine_);
    }

private:
    // The keys of the program's events (those a keyboard can give), each
    // pressed for a few frames, sometimes twice.
    void PlanKeys() {
        for (int e = 1; e <= machine_->program.EventCount() && int(keys_.size()) < MaxKeys; ++e) {
            const int code = machine_->program.events[e].key;
            if (code < 0 || code > 256) continue;
            for (unsigned n = 1 + choices_.Next(2); n > 0; --n) {
                KeyPress key{code, 1 + choices_.Next(60), 0};
                key.up = key.down + choices_.Next(10);
                keys_.push_back(key);
            }
        }
    }

    Choices& choices_;
    Machine* machine_ = nullptr;
    std::vector<KeyPress> keys_;
    long long firstFrame_ = 0;
    long long messages_ = 0;
    long long framesAfterMain_ = 0;
    bool mainFinished_ = false;
};

// The program folder of every run: the shipped pictures, backgrounds and
// sounds with the test pictures (broken ones included) beside them.
std::unique_ptr<QTemporaryDir> programFolder;

void CopyTree(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(file, target);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Fonts and images need a GUI application for the whole process.
    new QGuiApplication(*argc, *argv);
    programFolder = std::make_unique<QTemporaryDir>();
    for (const char* folder : {"Картинки", "Фоны", "Звуки"})
        CopyTree(QStringLiteral(ZIGLET_FUZZ_CONTENT "/") + QString::fromUtf8(folder),
                 programFolder->path() + u'/' + QString::fromUtf8(folder));
    CopyTree(QStringLiteral(ZIGLET_FUZZ_FILES), programFolder->path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Larger files are refused before they reach the editor.
    if (size > size_t(ProgramFileLimit)) return -1;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    Choices choices(data, size);
    FuzzHost host(programFolder->path(), choices);
    Machine machine(host);
    host.Attach(&machine);
    // A form feed separates programs that run one after the other on the same
    // machine, as the workbench runs every change of the text.
    for (const QByteArray& program : bytes.split('\f')) {
        host.NextRun(DecodeProgramBytes(program));
        machine.run.turbo = choices.Next(4) != 0;
        StartRun(machine);
        host.StopAsEsc();  // a run whose loop ended by a failure waits for Esc
    }
    return 0;
}
