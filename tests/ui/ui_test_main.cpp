// The widget tests' main: picks the case its first argument names and runs it
// as QTEST_MAIN would, with a QApplication and the other arguments for QTest.
#include "ui_test_main.h"

#include <QApplication>
#include <QStandardPaths>
#include <cstdio>
#include <map>

namespace ziglet::ui_tests {
namespace {

std::map<QString, RunCase>& Cases() {
    static std::map<QString, RunCase> cases;
    return cases;
}

}  // namespace

bool RegisterCase(const QString& file, RunCase run) {
    Cases().emplace(file, std::move(run));
    return true;
}

}  // namespace ziglet::ui_tests

int main(int argc, char** argv) {
    auto& cases = ziglet::ui_tests::Cases();
    const auto found = argc > 1 ? cases.find(QString::fromLocal8Bit(argv[1])) : cases.end();
    if (found == cases.end()) {
        std::fprintf(stderr, "usage: ui_tests CASE [QTest options]; the cases:\n");
        for (const auto& [name, run] : cases) std::fprintf(stderr, "  %s\n", qPrintable(name));
        return 2;
    }
    // The desktop's folders of settings and data are the tests' own, never the user's.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    // QTest sees the program's name and the options after the case's name.
    argv[1] = argv[0];
    return found->second(argc - 1, argv + 1);
}
