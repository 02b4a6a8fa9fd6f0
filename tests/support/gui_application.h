// Fonts and printed text need a GUI application, which GoogleTest's main does
// not make. A test file that prints includes this header: the application is
// made once for its executable, whichever files include it.
#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>

namespace ziglet {

class GuiApplication : public testing::Environment {
public:
    void SetUp() override {
        if (QCoreApplication::instance()) return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[16] = "tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

// One registration for the executable, however many files include this.
inline testing::Environment* const guiApplication =
    testing::AddGlobalTestEnvironment(new GuiApplication);

}  // namespace ziglet
