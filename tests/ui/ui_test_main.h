// The widget tests share one executable, so that the workbench's library is
// linked once rather than once a file. Each file names its case with
// ZIGLET_UI_TEST(Class) where a QTest file would say QTEST_MAIN(Class); ctest
// runs every case in a process of its own: `ui_tests FILE [QTest options]`,
// FILE being the case's file name without ".cpp".
#pragma once

#include <QFileInfo>
#include <QString>
#include <QtTest>
#include <functional>

namespace ziglet::ui_tests {

using RunCase = std::function<int(int argc, char** argv)>;
bool RegisterCase(const QString& file, RunCase run);

}  // namespace ziglet::ui_tests

#define ZIGLET_UI_TEST(Class)                                                               \
    static const bool registered_##Class = ziglet::ui_tests::RegisterCase(                  \
        QFileInfo(QStringLiteral(__FILE__)).completeBaseName(), [](int argc, char** argv) { \
            Class test;                                                                     \
            return QTest::qExec(&test, argc, argv);                                         \
        });
