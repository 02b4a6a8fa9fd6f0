// Tasks in the workbench: the tab lists them by their targets, opening one is
// a new program (after the save-changes prompt) with the starter in the
// editor and the task's words as the limit; "Проверить" hands the program to
// ziglet-run and shows its verdict; "Новое задание" saves the editor's program
// as a task's solution, only once it runs.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "mouse_release.h"
#include "tasks/task_file.h"
#include "test_window.h"
#include "ui/file_dialogs.h"
#include "ui/graphic_button.h"
#include "ui/library_panel.h"
#include "ui/main_window.h"
#include "ui/message_panel.h"
#include "ui/program_editor.h"
#include "ui/program_files.h"
#include "ui/small_screen.h"
#include "ui/target_overlay.h"
#include "ui/task_desk.h"
#include "ui/task_maker.h"
#include "ui/task_panel.h"
#include "ui/task_runner.h"
#include "ui/ui_test_main.h"
#include "ui/workbench_dialogs.h"

using namespace ziglet;

namespace {

// A task file as the program reads it: CRLF lines and headed sections for the title, the allowed
// words, the statement, the starter and the solution.
const char* const SquareTask =
    "Название: Квадрат\r\n"
    "Слова: вперед, направо, повторить\r\n"
    "Задание:\r\n"
    "Нарисуй квадрат.\r\n"
    "Заготовка:\r\n"
    "вперед 100\r\n"
    "Решение:\r\n"
    "повторить 4 {\r\n"
    "вперед 100\r\n"
    "направо 90\r\n"
    "}\r\n";

// The solution's text as it is stored, without a final CRLF; it serves both as the passing program
// and as the expected solution of a made task.
const QString Square = QStringLiteral("повторить 4 {\r\nвперед 100\r\nнаправо 90\r\n}");

}  // namespace

class TasksTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void reports_data();
    void reports();
    void fileNames_data();
    void fileNames();
    void targetPicturesKeepEveryLine();
    void theTabShowsEveryTaskByItsTargetThenNewTask();
    void openingAsksToSaveThenLoadsTheStarterAndLimitsTheWords();
    void checkShowsTheVerdictAndTheDifferences();
    void aTaskIsMadeOnlyFromAProgramThatRuns();

private:
    TaskDesk* desk() { return w_->taskDesk(); }
    QString WriteTask(const QString& name, const QByteArray& text);
    void Open(const QString& path);
    QString Check(const QString& program);

    std::unique_ptr<TestWindow> test_;
    MainWindow* w_ = nullptr;
};

// The runner must exist and be executable, since checking and task making hand programs to it; its
// path is printed when the check fails.
void TasksTest::init() {
    test_ = std::make_unique<TestWindow>();
    w_ = &test_->window;
    QVERIFY(QTest::qWaitForWindowExposed(w_));
    QVERIFY2(QFileInfo(RunnerPath()).isExecutable(), qPrintable(RunnerPath()));
}

void TasksTest::cleanup() {
    // Destroys the window together with its temporary folder.
    test_.reset();
}

// Makes the tasks folder under the window's temporary folder, and returns an empty path when the
// file cannot be written in full.
QString TasksTest::WriteTask(const QString& name, const QByteArray& text) {
    QDir(test_->folder.path()).mkpath(TasksFolder);
    const QString path = test_->folder.filePath(TasksFolder + u'/' + name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return QString();
    return path;
}

// Opening completes later, so this waits first for the task to be open and then for its target
// picture to be drawn.
void TasksTest::Open(const QString& path) {
    desk()->OpenTask(path);
    QTRY_VERIFY(desk()->taskOpen());
    QTRY_VERIFY(!desk()->targetPending());
}

// The spy is made before the click so that a quick Finished is not missed; if no verdict comes
// within 30 seconds, the returned text makes the comparison fail with a readable value.
QString TasksTest::Check(const QString& program) {
    w_->host().SetEditorText(program);
    QSignalSpy done(desk()->checker(), &TaskChecker::Finished);
    desk()->panel()->checkButton()->click();
    if (!done.wait(30000)) return QStringLiteral("no verdict");
    return desk()->panel()->verdict();
}

// Each row gives the runner's exit code, standard output and standard error, and the report
// expected from them.
void TasksTest::reports_data() {
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QByteArray>("errors");
    QTest::addColumn<bool>("passed");
    QTest::addColumn<int>("stars");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("trouble");
    // Exit 0 with PASSED, STARS and REASON lines gives a pass with two stars and that reason.
    QTest::newRow("passed") << 0 << QByteArray("PASSED\nSTARS: 2\nREASON: Получилось!\n")
                            << QByteArray() << true << 2 << "Получилось!"
                            << "";
    // The program's messages and texts come before the verdict, and may look like one.
    QTest::newRow("after the program's own lines")
        << 6
        << QByteArray(
               "MESSAGE: Ошибка в строке 1.\nTEXT: PASSED\nFAILED\nMATCHED: program "
               "100.0%, solution 0.0%\nSTARS: 0\nREASON: Ошибка в строке 1.\n")
        << QByteArray() << false << 0 << "Ошибка в строке 1."
        << "";
    // Exit 3 with the runner's message about the solution on standard error becomes a trouble text
    // meant for the pupil, with no reason.
    QTest::newRow("the solution fails")
        << 3 << QByteArray() << QByteArray("ziglet-run: the task's solution fails: Ошибка") << false
        << 0 << ""
        << "Не получилось проверить: в решении задания ошибка. Скажи учителю.";
    // Exit -1 is the row for a runner that could not be started, and it gives the general trouble
    // text.
    QTest::newRow("no runner") << -1 << QByteArray() << QByteArray() << false << 0 << ""
                               << "Не получилось проверить программу.";
    // Output that ends before any verdict lines gives the same general trouble text.
    QTest::newRow("a verdict cut short")
        << 6 << QByteArray("MESSAGE: x\n") << QByteArray() << false << 0 << ""
        << "Не получилось проверить программу.";
}

void TasksTest::reports() {
    QFETCH(int, exitCode);
    QFETCH(QByteArray, output);
    QFETCH(QByteArray, errors);
    const CheckReport report = ReadCheckReport(exitCode, output, errors);
    QTEST(report.passed, "passed");
    QTEST(report.stars, "stars");
    QTEST(report.reason, "reason");
    QTEST(report.trouble, "trouble");
}

// Names count up from the highest two-digit prefix already taken, and files without one are
// ignored.
void TasksTest::fileNames_data() {
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::newRow("the first") << QStringList() << "Домик"
                               << "01-домик.txt";
    // From 01 and 07 the next name is 08, and 02 to 06 stay free.
    QTest::newRow("after the highest, gaps kept")
        << QStringList{"01-а.txt", "07-б.txt", "заметки.txt"} << "Мой дом"
        << "08-мой-дом.txt";
    // The title is lower-cased, and each run of characters that are not letters or digits becomes
    // one hyphen, with none at either end.
    QTest::newRow("nothing a file name cannot hold")
        << QStringList() << " Звезда: 5 лучей / 2 цвета? "
        << "01-звезда-5-лучей-2-цвета.txt";
    // With no letters or digits left, the stem falls back to "задание".
    QTest::newRow("no letters at all") << QStringList() << "?!/"
                                       << "01-задание.txt";
}

void TasksTest::fileNames() {
    QFETCH(QStringList, taken);
    QFETCH(QString, title);
    QTemporaryDir folder;
    // Empty files are enough to take the names.
    for (const QString& file : taken) QFile(folder.filePath(file)).open(QIODevice::WriteOnly);
    QTEST(NewTaskFileName(folder.path(), title), "name");
}

void TasksTest::targetPicturesKeepEveryLine() {
    // A square of one-pixel lines, cut to itself and made about half as large:
    // each line fills half of its blocks, and must not lose to the ground.
    for (const QColor ground : {QColor(Qt::black), QColor(Qt::white)}) {
        // The square's four one-pixel sides run from 300 to 500 across and from 200 to 400 down,
        // grey on a transparent layer.
        QImage layer(800, 600, QImage::Format_ARGB32);
        layer.fill(Qt::transparent);
        for (int i = 0; i <= 200; ++i) {
            for (const QPoint& p : {QPoint(300 + i, 200), QPoint(300 + i, 400),
                                    QPoint(300, 200 + i), QPoint(500, 200 + i)})
                layer.setPixel(p, qRgb(170, 170, 170));
        }
        // Without a ground, the picture must fit the 152 by 114 box.
        const QImage small = TargetPicture(layer, 152, 114);
        QVERIFY(small.width() <= 152 && small.height() <= 114);
        QImage onGround = TargetPicture(layer, 152, 114, ground);
        // Every row inside the square shows both its sides.
        int rows = 0;
        for (int y = 10; y < onGround.height() - 10; ++y) {
            int left = 0, right = 0;
            for (int x = 0; x < onGround.width(); ++x)
                if (onGround.pixel(x, y) != ground.rgb())
                    (x < onGround.width() / 2 ? left : right)++;
            QVERIFY2(left && right, qPrintable(QStringLiteral("row %1").arg(y)));
            ++rows;
        }
        // More than 50 counted rows make sure the picture kept enough height for the check to mean
        // something.
        QVERIFY(rows > 50);
    }
}

void TasksTest::theTabShowsEveryTaskByItsTargetThenNewTask() {
    // Two task files, the second holding only a solution, yet each still gets a preview.
    WriteTask(QStringLiteral("01-квадрат.txt"), SquareTask);
    WriteTask(QStringLiteral("02-сломано.txt"), "Решение:\r\nлетать 5\r\n");
    LibraryPanel* library = w_->library();
    library->TasksTabClicked();
    QVERIFY(library->showingTasks());
    // Two tasks plus the slot for a new task at the end.
    QCOMPARE(library->libraryFiles().size(), 3);
    QTRY_VERIFY_WITH_TIMEOUT(!library->previewsPending(), 20000);
    for (int k = 1; k <= 3; ++k) QVERIFY(library->preview(k)->hasImage());
    // The tooltip shows the task's title with a space on each side.
    QCOMPARE(library->preview(1)->toolTip(), QStringLiteral(" Квадрат "));
    // The target is drawn: the square's pixels, not a blank.
    QImage shown = library->preview(1)->grab().toImage();
    int lit = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) lit += qBlue(shown.pixel(x, y)) > 100;
    QVERIFY2(lit > 50, qPrintable(QString::number(lit)));
    // A double click opens the task; on the last square it makes one.
    QSignalSpy opened(library, &LibraryPanel::TaskWanted);
    QSignalSpy made(library, &LibraryPanel::NewTaskWanted);
    // A double click on entry 1 asks for that task by its path; on entry 3, the last slot, it asks
    // for a new task.
    library->PreviewDoubleClicked(1);
    library->PreviewDoubleClicked(3);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(QFileInfo(opened[0][0].toString()).fileName(), QStringLiteral("01-квадрат.txt"));
    QCOMPARE(made.size(), 1);
    // Back to the pictures: no task entry stays.
    library->PicturesTabClicked();
    QVERIFY(!library->showingTasks());
    // No task file name is left among the library's files.
    QVERIFY(!library->libraryFiles().contains(QStringLiteral("01-квадрат.txt")));
}

void TasksTest::openingAsksToSaveThenLoadsTheStarterAndLimitsTheWords() {
    const QString task = WriteTask(QStringLiteral("01-квадрат.txt"), SquareTask);
    w_->host().SetEditorText(QStringLiteral("вперед 5"));
    // A modified editor makes opening ask first, and the task stays closed until the prompt is
    // answered.
    w_->setTextModified(true);
    desk()->OpenTask(task);
    ProgramFiles* files = w_->dialogs()->files();
    QVERIFY(files->prompt()->isVisible());
    QVERIFY(!desk()->taskOpen());
    // Answering no discards the edit: the starter replaces it and no file is current, so the
    // editor holds a new program.
    Release(files->prompt()->noButton());
    QTRY_VERIFY(desk()->taskOpen());
    QCOMPARE(w_->editor()->crLfText(), QStringLiteral("вперед 100"));
    QCOMPARE(files->currentFile(), NoFileName);
    QVERIFY(desk()->panel()->isVisible());
    QCOMPARE(desk()->panel()->title(), QStringLiteral("Квадрат"));
    // The task's words now limit runs.
    QVERIFY(w_->machine().rules.allowedWords.has_value());
    // The target lies faint over the game screen while the switch is on.
    QTRY_VERIFY(!desk()->overlay()->target().isNull());
    QVERIFY(!desk()->overlay()->isHidden());
    // Turning the switch off hides the overlay at once.
    desk()->panel()->targetSwitch()->setChecked(false);
    QVERIFY(desk()->overlay()->isHidden());
    // A word outside the task stops the run with the task's message.
    w_->host().SetEditorText(QStringLiteral("назад 10"));
    // "назад" is not among the task's words.
    w_->RequestRun();
    QTRY_VERIFY(w_->messagePanel()->isVisible());
    QVERIFY2(w_->messagePanel()->text().contains(u"без «назад» можно обойтись"),
             qPrintable(w_->messagePanel()->text()));
    Release(w_->messagePanel()->okButton());
    // Closed, every run is free again.
    desk()->panel()->closeButton()->click();
    QVERIFY(!desk()->taskOpen());
    QVERIFY(!w_->machine().rules.allowedWords.has_value());
    QVERIFY(desk()->overlay()->isHidden());
}

void TasksTest::checkShowsTheVerdictAndTheDifferences() {
    Open(WriteTask(QStringLiteral("01-квадрат.txt"), SquareTask));
    // The solution itself gets two stars and no differences are shown.
    QCOMPARE(Check(Square), QStringLiteral("★★ Получилось!"));
    QVERIFY(!desk()->panel()->showsDifferences());
    // Longer than the solution: one star and a word about the second.
    QVERIFY(Check(QStringLiteral("повторить 4 {\r\nвперед 50\r\nвперед 50\r\nнаправо 90\r\n}"))
                .startsWith(QStringLiteral("★ Получилось! Можно ли короче?")));
    // A program that draws less than the target fails, and the differences are shown.
    QCOMPARE(Check(QStringLiteral("вперед 100")),
             QStringLiteral("Рисунок пока не такой, как нужно."));
    QVERIFY(desk()->panel()->showsDifferences());
    // A program that would run for ever ends within the runner's budget and
    // fails, the window free meanwhile.
    w_->host().SetEditorText(QStringLiteral("повторить 2000000000 {\r\nвперед 1\r\n}"));
    QSignalSpy done(desk()->checker(), &TaskChecker::Finished);
    desk()->panel()->checkButton()->click();
    // While the runner works, the verdict reads as checking and the button is disabled, so a
    // second check cannot start.
    QCOMPARE(desk()->panel()->verdict(), QStringLiteral("Проверяю…"));
    QVERIFY(!desk()->panel()->checkButton()->isEnabled());
    // The spy was made before the click, so the end is caught however soon it comes.
    QVERIFY(done.wait(30000));
    QCOMPARE(desk()->panel()->verdict(), QStringLiteral("Программа не закончилась вовремя."));
}

void TasksTest::aTaskIsMadeOnlyFromAProgramThatRuns() {
    TaskMaker* maker = desk()->maker();
    // TaskMade is counted throughout and must stay at zero until the last save.
    QSignalSpy made(desk(), &TaskDesk::TaskMade);
    // A solution that fails is not saved.
    w_->host().SetEditorText(QStringLiteral("летать 5"));
    // MakeTask opens the maker with the editor's program as the solution to try.
    desk()->MakeTask();
    QVERIFY(maker->isVisible());
    maker->titleEdit()->setText(QStringLiteral("Полёт"));
    maker->Save();
    // Saving runs the solution first; trying stays true until that run ends, and the message
    // appears only after that.
    QTRY_VERIFY_WITH_TIMEOUT(!maker->trying(), 20000);
    QTRY_VERIFY(w_->messagePanel()->isVisible());
    QVERIFY(w_->messagePanel()->text().startsWith(QStringLiteral("Решение не работает")));
    Release(w_->messagePanel()->okButton());
    QCOMPARE(made.size(), 0);
    // Nor one whose own words forbid it, nor words the language does not have.
    w_->host().SetEditorText(Square);
    struct Refused {
        const char* words;
        const char* message;
    };
    // Words that leave out повторить make the solution fail its own limit, and a word outside the
    // language is refused; neither save writes a file.
    for (const Refused& r :
         {Refused{"вперед, направо",
                  "Решение не проходит это задание: Ошибка в строке 1. В этом задании без "
                  "«повторить» можно обойтись."},
          Refused{"вперед, летать",
                  "Не получается сохранить задание: «летать» — не слово языка"}}) {
        maker->wordsEdit()->setText(QString::fromUtf8(r.words));
        maker->Save();
        QTRY_VERIFY_WITH_TIMEOUT(!maker->trying(), 20000);
        QTRY_VERIFY(w_->messagePanel()->isVisible());
        QCOMPARE(w_->messagePanel()->text(), QString::fromUtf8(r.message));
        Release(w_->messagePanel()->okButton());
    }
    QCOMPARE(made.size(), 0);
    // None of the refused saves left a file in the tasks folder.
    QVERIFY(QDir(test_->folder.filePath(TasksFolder)).entryList(QDir::Files).isEmpty());
    maker->wordsEdit()->setText(QStringLiteral("вперед, направо, повторить"));
    // With box 1 ticked, the saved task lists two checks, Drawing then Position.
    maker->checkBox(1)->setChecked(true);
    // One that runs becomes the task, read back as written.
    w_->host().SetEditorText(Square);
    maker->titleEdit()->setText(QStringLiteral("Мой квадрат"));
    // The statement is typed with LF line ends and read back with CRLF.
    maker->statementEdit()->setPlainText(QStringLiteral("Нарисуй квадрат.\nСторона 100."));
    maker->Save();
    // TaskMade carries the new file's path, which is read back with ReadTaskFile; an empty error
    // string means the file parsed.
    QVERIFY(made.wait(20000));
    QVERIFY(!maker->isVisible());
    Task task;
    QCOMPARE(ReadTaskFile(made[0][0].toString(), task), QString());
    // The tasks folder was empty, so the name starts at 01 and the title becomes "мой-квадрат".
    QCOMPARE(QFileInfo(made[0][0].toString()).fileName(), QStringLiteral("01-мой-квадрат.txt"));
    QCOMPARE(task.title, QStringLiteral("Мой квадрат"));
    QCOMPARE(task.statement, QStringLiteral("Нарисуй квадрат.\r\nСторона 100."));
    QCOMPARE(task.solution, Square);
    QCOMPARE(task.words, QStringList({"вперед", "направо", "повторить"}));
    QCOMPARE(task.checks, std::vector<TaskCheck>({TaskCheck::Drawing, TaskCheck::Position}));
    // The tab shows it.
    QVERIFY(w_->library()->showingTasks());
    // Afterwards the library shows the tasks tab with the new file first.
    QCOMPARE(w_->library()->scrollBar()->value(), 1);
    QCOMPARE(w_->library()->libraryFiles().first(), QStringLiteral("01-мой-квадрат.txt"));
}

ZIGLET_UI_TEST(TasksTest)
#include "tasks_test.moc"
