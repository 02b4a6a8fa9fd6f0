#include "platform/gui_on_demand.h"

#include <QGuiApplication>

#include "platform/runtime_folder.h"

namespace ziglet {

void EnsureGuiApplication() {
    if (QCoreApplication::instance()) return;
    // Standard error carries only our own lines: without a runtime folder Qt
    // would warn about it here. The folder goes when the process ends.
    static const std::unique_ptr<QTemporaryDir> runtimeFolder = EnsurePrivateRuntimeFolder();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application keeps a reference to argc for its whole life.
    static int argc = 1;
    static char name[] = "ziglet";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

}  // namespace ziglet
