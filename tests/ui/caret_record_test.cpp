// The caret after a run: back where the user left it, allowing for what the
// load pass's tidying did to its line, or at the last line when the settings
// ask for it; put back once however often the run is reported stopped.
#include "ui/caret_record.h"

#include <QtTest>

#include "core/stop.h"
#include "program/load.h"
#include "ui/main_window.h"
#include "ui/ui_test_main.h"
#include "ui/workbench_host.h"

using namespace ziglet;

class CaretRecordTest : public QObject {
    Q_OBJECT
private slots:
    void putBackWhereTheUserLeftIt();
    void putAtTheLastLineWhenAsked();
    void putBackByTheWindowAfterARun();
    void putBackOncePerRun();
};

namespace {

// Records the caret at `caret`, tidies the text as a run does, and puts it back.
int CaretAfterLoad(MainWindow& w, const QString& text, int caret, bool toLastLine) {
    w.host().SetEditorText(text);
    w.host().SetEditorCaret(caret);
    const CaretRecord record = RecordCaret(w.host());
    LoadProgram(w.machine());
    RestoreCaret(w.host(), record, toLastLine);
    return w.host().EditorCaret();
}

}  // namespace

void CaretRecordTest::putBackWhereTheUserLeftIt() {
    MainWindow w;
    const QString spaced = QStringLiteral("вперед    100\r\nналево 90");  // line 2 starts at 15
    const struct {
        QString text;
        int caret;
        int expected;
    } cases[] = {
        {spaced, 0, 0},    // the start of the text
        {spaced, 15, 12},  // the start of line 2, which moved when the blanks collapsed
        {spaced, 13, 10},  // the end of line 1 stays its end
        {spaced, 24, 21},  // the end of line 2
        {spaced, 3, 3},    // before the blanks: the line is unchanged there
        {spaced, 18, 15},  // inside line 2, which is unchanged
        {QStringLiteral("a b    c d e f g h"), 14,
         11},  // second half: measured by the collapsed head
        {QStringLiteral("вперед  100\r\n"), 0, 0},
    };
    for (const auto& c : cases)
        QVERIFY2(CaretAfterLoad(w, c.text, c.caret, false) == c.expected,
                 qPrintable(QString::number(c.caret)));
}

void CaretRecordTest::putAtTheLastLineWhenAsked() {
    MainWindow w;
    // The program gains a final empty line; the caret goes to its start.
    QCOMPARE(CaretAfterLoad(w, QStringLiteral("вперед 1\r\nвперед 2"), 3, true), 20);
}

void CaretRecordTest::putBackByTheWindowAfterARun() {
    MainWindow w;
    w.host().setProgramFolder(QDir::tempPath());
    w.show();
    w.host().SetEditorText(QStringLiteral("вперед    100\r\nналево 90"));
    w.host().SetEditorCaret(13);  // the end of line 1
    bool ran = false;
    QTimer::singleShot(400, &w, [&] {
        ran = w.machine().run.running;
        StopRun(w.machine());
    });
    w.RequestRun();
    QTRY_VERIFY(ran);
    QTRY_VERIFY(!w.machine().run.running);
    QCOMPARE(w.host().EditorText(), QStringLiteral("вперед 100\r\nналево 90\r\n"));
    QCOMPARE(w.host().EditorCaret(), 10);
}

void CaretRecordTest::putBackOncePerRun() {
    MainWindow w;
    w.host().setProgramFolder(QDir::tempPath());
    w.show();
    w.host().SetEditorText(QStringLiteral("вперед 1\r\nвперед 2\r\nвперед 3"));
    w.host().SetEditorCaret(12);
    int caretAfter = -1;
    QTimer::singleShot(400, &w, [&] {
        Machine& m = w.machine();
        m.run.currentLine = 3;
        ReportRunError(m, QStringLiteral("Первая."));
        caretAfter = w.host().EditorCaret();
        w.host().SetEditorCaret(5);  // the user moved the caret since
        ReportRunError(m, QStringLiteral("Вторая."));
        StopRun(m);
    });
    w.RequestRun();
    QTRY_VERIFY(caretAfter >= 0);
    QTRY_VERIFY(!w.machine().run.running);
    QCOMPARE(caretAfter, 12);
    QCOMPARE(w.host().EditorCaret(), 5);
}

ZIGLET_UI_TEST(CaretRecordTest)
#include "caret_record_test.moc"
