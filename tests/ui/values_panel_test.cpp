// Seeing inside a run in the workbench: the values a line changed, the
// program's text around the next line, the grid's coordinates, and the values
// that stay after an error until Esc.
#include "ui/values_panel.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "core/run_pace.h"
#include "core/stop.h"
#include "mouse_release.h"
#include "test_window.h"
#include "ui/code_panel.h"
#include "ui/game_screen.h"
#include "ui/graphic_button.h"
#include "ui/grid_overlay.h"
#include "ui/main_window.h"
#include "ui/speed_control.h"
#include "ui/ui_test_main.h"
#include "ui/watch_control.h"

using namespace ziglet;

class ValuesPanelTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aCounterChangesAtEachStepAndIsHighlightedUntilTheNext();
    void theGridNamesThePlaceUnderTheMouseAndNoPanelIsInASnapshot();
    void valuesStayAfterAnErrorUntilEsc();

private:
    // Runs the program at По шагам; `atLine` is called whenever the run waits
    // before a line (the run is inside the engine's waits then), and returns
    // false to end the run by the screen's close button.
    void Step(const QString& program, const std::function<bool(int line)>& atLine);
    std::unique_ptr<TestWindow> window_;
    MainWindow* w_ = nullptr;
    Machine& m() { return w_->machine(); }
    WatchControl* watch() { return w_->watchControl(); }
    // The row of that name: its value, and whether the last line changed it.
    std::pair<QString, bool> Row(const QString& name) {
        const ValuesModel& model = watch()->valuesPanel()->model();
        for (size_t i = 0; i < model.values().size(); ++i)
            if (model.values()[i].FullName() == name)
                return {model.values()[i].value, model.changed(int(i))};
        return {QStringLiteral("(none)"), false};
    }
};

void ValuesPanelTest::init() {
    window_ = std::make_unique<TestWindow>();
    w_ = &window_->window;
    QVERIFY(QTest::qWaitForWindowExposed(w_));
}

void ValuesPanelTest::cleanup() {
    window_.reset();
}

void ValuesPanelTest::Step(const QString& program, const std::function<bool(int line)>& atLine) {
    Release(w_->speedControl()->speedButton(RunSpeed::Steps));
    w_->host().SetEditorText(program);
    int seen = 0;
    bool done = false;
    QTimer watchRun;
    connect(&watchRun, &QTimer::timeout, this, [&] {
        if (done || !m().run.running || !m().pace.awaiting || !m().pace.paused) return;
        const int line = m().pace.lineAhead;
        if (line == seen) return;
        seen = line;
        if (atLine(line)) {
            StepOneLine(m());
        } else {
            done = true;
            Release(w_->gameScreen()->exitButton());
        }
    });
    watchRun.start(1);
    w_->RequestRun();
    QTRY_VERIFY_WITH_TIMEOUT(seen > 0 && !m().run.running, 15000);
}

void ValuesPanelTest::aCounterChangesAtEachStepAndIsHighlightedUntilTheNext() {
    const QStringList program = {QStringLiteral("переменная счет"), QStringLiteral("повторить 2 {"),
                                 QStringLiteral("счет = счет + 1"), QStringLiteral("вперед 10"),
                                 QStringLiteral("}")};
    // Before each line: the counter and the turtle's y, each with whether the
    // line just run changed it.
    const struct {
        int line;
        const char* count;
        bool countChanged;
        const char* y;
        bool yChanged;
    } expected[] = {
        {2, "0", false, "300", false}, {3, "0", false, "300", false}, {4, "1", true, "300", false},
        {5, "1", false, "290", true},  {3, "1", false, "290", false}, {4, "2", true, "290", false},
    };
    QStringList problems;
    auto check = [&](const QString& what, std::pair<QString, bool> row, const char* value,
                     bool changed) {
        if (row.first != QString::fromUtf8(value) || row.second != changed)
            problems
                << QStringLiteral("%1 = %2%3").arg(what, row.first, row.second ? " (changed)" : "");
    };
    size_t next = 0;
    Step(program.join(QStringLiteral("\r\n")), [&](int line) {
        // Paused before the first line, the panel is there at once.
        if (line == 1) {
            if (!watch()->valuesPanel()->isVisible()) problems << QStringLiteral("no panel");
            return true;
        }
        if (next == std::size(expected)) return false;
        const auto& e = expected[next++];
        const QString at = QStringLiteral("before line %1: ").arg(line);
        if (line != e.line) problems << at + QStringLiteral("%1 expected").arg(e.line);
        check(at + QStringLiteral("счет"), Row(QStringLiteral("счет")), e.count, e.countChanged);
        check(at + QStringLiteral("y"), Row(QStringLiteral("черепаха.y")), e.y, e.yChanged);
        // The program's text beside the drawing, the next line marked.
        const QStringList shown = watch()->codePanel()->shownLines();
        const QString marked = QStringLiteral("▶%1: %2").arg(line).arg(program[line - 1]);
        if (!shown.contains(marked) || shown.size() > 11 ||
            !shown.value(0).startsWith(QStringLiteral("%1:").arg(std::max(1, line - 5))))
            problems << at + shown.join(u'|');
        if (watch()->codePanel()->title() != QStringLiteral("Следующая строка: %1").arg(line))
            problems << at + watch()->codePanel()->title();
        return true;
    });
    QCOMPARE(int(next), int(std::size(expected)));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

void ValuesPanelTest::theGridNamesThePlaceUnderTheMouseAndNoPanelIsInASnapshot() {
    QStringList problems;
    QImage frame;
    Step(QStringLiteral("вперед 10"), [&](int) {
        Release(watch()->gridButton());
        GridOverlay* grid = watch()->grid();
        if (!grid->isVisible() || grid->size() != QSize(ScreenWidth, ScreenHeight))
            problems << QStringLiteral("no grid over the screen");
        // The screen's own pixels are the language's coordinates. (QTest takes
        // the point 0, 0 for the widget's centre.)
        for (QPoint at : {QPoint(1, 2), QPoint(120, 340), QPoint(799, 599)}) {
            QTest::mouseMove(grid, at);
            const QString expected = QStringLiteral("x = %1, y = %2").arg(at.x()).arg(at.y());
            if (grid->readout() != expected) problems << grid->readout() + u'/' + expected;
        }
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, QPoint(120, 340));
        if (QGuiApplication::clipboard()->text() != QStringLiteral("место 120, 340"))
            problems << QGuiApplication::clipboard()->text();
        // The buttons stay above the grid, to be clicked.
        const QPoint button = watch()->mapTo(w_->gameScreen(), QPoint(9, 9));
        if (w_->gameScreen()->childAt(button) != watch()->valuesButton())
            problems << QStringLiteral("the grid covers the buttons");
        // A snapshot with the grid and both panels over the screen is the frame alone.
        if (!watch()->valuesPanel()->isVisible() || !watch()->codePanel()->isVisible())
            problems << QStringLiteral("a panel is missing");
        frame = m().stage.game.convertToFormat(QImage::Format_RGB32);
        Release(w_->gameScreen()->snapshotButton());
        return false;
    });
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    const QDir snapshots(window_->folder.path() + QStringLiteral("/Снимки"));
    const QStringList files = snapshots.entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    QCOMPARE(QImage(snapshots.filePath(files[0])).convertToFormat(QImage::Format_RGB32), frame);
    QVERIFY(!w_->gameScreen()->isVisible());
}

void ValuesPanelTest::valuesStayAfterAnErrorUntilEsc() {
    Step(QStringLiteral("переменная x\r\nx = 5\r\nпрыгнуть"), [&](int) { return true; });
    QVERIFY(!m().run.running);
    QVERIFY(!w_->gameScreen()->isVisible());
    QVERIFY(watch()->valuesPanel()->isVisible());
    QCOMPARE(Row(QStringLiteral("x")).first, QStringLiteral("5"));
    QTest::keyClick(w_->windowHandle(), Qt::Key_Escape);
    QVERIFY(!watch()->valuesPanel()->isVisible());
}

ZIGLET_UI_TEST(ValuesPanelTest)
#include "values_panel_test.moc"
