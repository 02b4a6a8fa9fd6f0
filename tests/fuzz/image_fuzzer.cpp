// Arbitrary bytes as a picture file: decoded as a library preview is, then
// given to a picture and set as the background by a program run, all through
// the one reader with its limits. No input may crash, hang, leak or take more
// than a moment.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/machine.h"
#include "core/stop.h"
#include "interp/frame.h"
#include "platform/files.h"
#include "platform/image_file.h"
#include "run/run.h"
#include "support/fake_host.h"

namespace {

using namespace ziglet;

// The picture is drawn in one frame, then the run ends as Esc would end it.
class OneFrameHost : public FakeHost {
public:
    Machine* machine = nullptr;
    void MainFinished() override {
        if (!machine->run.running) return;  // a message has ended the run
        ComposeFrame(*machine);
        machine->run.running = false;
        StopRun(*machine);
    }
};

std::unique_ptr<QTemporaryDir> programFolder;

const QString Program = QStringLiteral("картинка p\r\np = f.bmp\r\nфон = f.bmp\r\nочистить p\r\n");

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    // Broken files are the point here: the decoders' warnings would only slow the search.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*=false"));
    programFolder = std::make_unique<QTemporaryDir>();
    for (const QString& folder : {PicturesFolder, BackgroundsFolder})
        QDir(programFolder->path()).mkdir(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Larger files are refused before a byte of them is decoded.
    if (size > size_t(ImageFileLimit)) return -1;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString path;
    for (const QString& folder : {PicturesFolder, BackgroundsFolder}) {
        QFile file(programFolder->path() + u'/' + folder + QStringLiteral("/f.bmp"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(bytes);
        path = file.fileName();
    }
    ReadImageFile(path);  // the library preview
    OneFrameHost host;
    host.folder = programFolder->path();
    host.text = Program;
    Machine machine(host);
    host.machine = &machine;
    StartRun(machine);
    return 0;
}
