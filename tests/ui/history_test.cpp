// The history of programs: the versions on disk (written whole or not at all,
// thinned within their bounds), the words of the dialog, and a child's
// morning through the window: saves and runs kept, a deleted line brought
// back by a restore that Ctrl+Z takes back, a folder that cannot be written
// told once.
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "mouse_release.h"
#include "ui/banner.h"
#include "ui/changed_lines.h"
#include "ui/graphic_button.h"
#include "ui/graphic_label.h"
#include "ui/history_dialog.h"
#include "ui/history_store.h"
#include "ui/main_window.h"
#include "ui/message_panel.h"
#include "ui/program_editor.h"
#include "ui/program_files.h"
#include "ui/program_history.h"
#include "ui/small_screen.h"
#include "ui/time_in_words.h"
#include "ui/ui_test_main.h"
#include "ui/workbench_dialogs.h"

using namespace ziglet;

class HistoryTest : public QObject {
    Q_OBJECT
private slots:
    void changedLines_data();
    void changedLines();
    void timeInWords_data();
    void timeInWords();
    void thinning_data();
    void thinning();
    void storeRoundTripAndBrokenFiles();
    void storeThinsWithinBounds();
    void smallScreenKeepsThinLines();
    void morningOfSavesAndRuns();
    void restoreIsOneUndoableEdit();
    void fileAsOpenedIsKept();
    void unwritableFolderIsToldOnce();
    void faultOfARunIsToldAfterIt();

private:
    void Start();
    // Ends with Esc, after `whileRunning`.
    void Run(const std::function<void()>& whileRunning = {});
    void SaveAs(const QString& name);
    QStringList Captions();

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<MainWindow> w_;
};

namespace {

const QDateTime Now(QDate(2026, 5, 17), QTime(14, 30), Qt::UTC);

QString Lines(const QStringList& lines) {
    return lines.join(QStringLiteral("\r\n"));
}

HistoryVersion Version(const QDateTime& time, const QString& text) {
    HistoryVersion v;
    v.time = time;
    v.text = text;
    return v;
}

}  // namespace

// --- the parts --------------------------------------------------------------------

void HistoryTest::changedLines_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("changed");
    const QString three = Lines({"вперед 10", "направо 90", "вперед 20"});
    QTest::newRow("same") << three << three << 0;
    QTest::newRow("from nothing") << QString() << three << 3;
    QTest::newRow("all removed") << three << QString() << 3;
    QTest::newRow("one deleted") << three << Lines({"вперед 10", "вперед 20"}) << 1;
    QTest::newRow("one edited in place")
        << three << Lines({"вперед 10", "налево 90", "вперед 20"}) << 1;
    QTest::newRow("one added at the top") << three << "цвет 3\r\n" + three << 1;
    QTest::newRow("two swapped") << three << Lines({"направо 90", "вперед 10", "вперед 20"}) << 1;
    QTest::newRow("LF and CR LF alike") << three << QString(three).replace("\r\n", "\n") << 0;
    QTest::newRow("a break at the end") << three << three + "\r\n" << 0;
    QTest::newRow("an empty line added") << three << three + "\r\n\r\n" << 1;
    // The middle too large for the table: every line of it counts.
    QStringList many, others;
    for (int i = 0; i < 3000; ++i) many << QString::number(i), others << QString::number(-i - 1);
    QTest::newRow("huge") << Lines(many) << Lines(others) << 3000;
}

void HistoryTest::changedLines() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, changed);
    QCOMPARE(ChangedLines(before, after), changed);
}

void HistoryTest::timeInWords_data() {
    QTest::addColumn<QDateTime>("then");
    QTest::addColumn<QString>("words");
    QTest::newRow("seconds") << Now.addSecs(-40) << "только что";
    QTest::newRow("later than now") << Now.addSecs(30) << "только что";
    const QList<std::pair<int, QString>> minutes = {
        {1, "1 минуту назад"},  {2, "2 минуты назад"},   {4, "4 минуты назад"},
        {5, "5 минут назад"},   {11, "11 минут назад"},  {12, "12 минут назад"},
        {14, "14 минут назад"}, {21, "21 минуту назад"}, {22, "22 минуты назад"},
        {25, "25 минут назад"}, {59, "59 минут назад"}};
    for (const auto& [n, words] : minutes)
        QTest::newRow(qPrintable(QString::number(n) + " min")) << Now.addSecs(-60 * n) << words;
    QTest::newRow("today") << QDateTime(Now.date(), QTime(9, 5), Qt::UTC) << "сегодня в 9:05";
    QTest::newRow("yesterday") << QDateTime(Now.date().addDays(-1), QTime(14, 5), Qt::UTC)
                               << "вчера в 14:05";
    QTest::newRow("this year") << QDateTime(QDate(2026, 3, 3), QTime(10, 0), Qt::UTC)
                               << "3 марта в 10:00";
    QTest::newRow("last year") << QDateTime(QDate(2025, 12, 31), QTime(23, 59), Qt::UTC)
                               << "31 декабря 2025 в 23:59";
}

void HistoryTest::timeInWords() {
    QFETCH(QDateTime, then);
    QFETCH(QString, words);
    QCOMPARE(TimeInWords(then, Now), words);
}

void HistoryTest::thinning_data() {
    // Ages of the versions in minutes, oldest first; bounds; what goes.
    QTest::addColumn<QList<int>>("ages");
    QTest::addColumn<int>("most");
    QTest::addColumn<QList<int>>("thinned");
    QTest::newRow("within bounds") << QList<int>{600, 300, 5, 1} << 4 << QList<int>{};
    // 14:30 now: 120 and 100 minutes ago are both in 12 o'clock, 90 in 13.
    QTest::newRow("one an hour, oldest hour first")
        << QList<int>{120, 100, 90, 80, 10, 5} << 5 << QList<int>{0};
    QTest::newRow("then the next hour")
        << QList<int>{120, 100, 90, 80, 10, 5} << 4 << QList<int>{0, 2};
    QTest::newRow("the last hour is never thinned: the oldest go")
        << QList<int>{50, 40, 30, 20, 10} << 3 << QList<int>{0, 1};
    // 3 and 2 days ago at 14:00 and 16:00; yesterday twice; then today's hours.
    const int day = 24 * 60;
    QTest::newRow("days before hours")
        << QList<int>{3 * day + 30, 3 * day - 90, 2 * day + 30, 2 * day - 90, 100, 95, 3} << 5
        << QList<int>{0, 2};
    QTest::newRow("the newest always stays") << QList<int>{30, 20, 10} << 0 << QList<int>{0, 1};
}

void HistoryTest::thinning() {
    QFETCH(QList<int>, ages);
    QFETCH(int, most);
    QFETCH(QList<int>, thinned);
    QList<VersionSize> versions;
    for (int age : ages) versions << VersionSize{Now.addSecs(-60 * age), 10};
    QCOMPARE(VersionsToThin(versions, Now, {most, 1'000'000}), thinned);
    // Bytes bound the history as the count does.
    QCOMPARE(VersionsToThin(versions, Now, {1000, 10 * qint64(std::max(most, 1))}), thinned);
}

void HistoryTest::storeRoundTripAndBrokenFiles() {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Проекты/кот.txt"));
    const QString history = ProgramHistoryFolder(folder.path(), file);
    QVERIFY(history.startsWith(folder.filePath(QStringLiteral("История/"))));
    QVERIFY(history != ProgramHistoryFolder(folder.path(), folder.filePath("Проекты/пёс.txt")));
    QCOMPARE(ProgramHistoryFolder(folder.path(), QString()),
             folder.filePath(QStringLiteral("История/без имени")));

    HistoryStore store(history);
    HistoryVersion v = Version(Now, QStringLiteral("вперед 10\r\nцвет 3 ☺"));
    v.kind = VersionKind::Run;
    v.changedLines = 2;
    v.picture = QImage(16, 12, QImage::Format_RGB32);
    v.picture.fill(Qt::red);
    QString first, second;
    QCOMPARE(store.Write(v, &first), HistoryFault::None);
    // A second version in the same millisecond gets a name of its own.
    QCOMPARE(store.Write(Version(Now, QStringLiteral("б")), &second), HistoryFault::None);
    QVERIFY(first != second);
    QCOMPARE(store.Versions().size(), 2);
    const std::optional<HistoryVersion> read = HistoryStore::Read(first);
    QVERIFY(read);
    QCOMPARE(read->time, Now);
    QCOMPARE(read->kind, VersionKind::Run);
    QCOMPARE(read->changedLines, 2);
    QCOMPARE(read->text, v.text);
    QCOMPARE(read->picture.pixel(3, 3), QColor(Qt::red).rgb());
    QCOMPARE(store.Newest()->text, QStringLiteral("б"));

    // A version cut short, a stranger and a leftover temporary file are no versions.
    QFile whole(second);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    const QString cut = history + QStringLiteral("/20270101-000000-000.версия");
    QFile broken(cut);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write(bytes.left(bytes.size() - 3));
    broken.close();
    QVERIFY(!HistoryStore::Read(cut));
    QCOMPARE(store.Newest()->text, QStringLiteral("б"));
    QFile(history + QStringLiteral("/заметки.txt")).open(QIODevice::WriteOnly);
    QFile(second + QStringLiteral(".a1b2c3")).open(QIODevice::WriteOnly);
    QCOMPARE(store.Versions().size(), 3);  // the cut one is listed, and never read
}

void HistoryTest::storeThinsWithinBounds() {
    QTemporaryDir folder;
    HistoryStore store(folder.filePath(QStringLiteral("x")));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < 6; ++i) {
        QString path;
        QCOMPARE(store.Write(Version(now.addSecs(-60 * (5 - i)), QString::number(i)), &path),
                 HistoryFault::None);
    }
    store.Thin(now, {4, 1'000'000});
    const QList<StoredVersion> kept = store.Versions();
    QCOMPARE(kept.size(), 4);
    // The newest stay.
    QCOMPARE(HistoryStore::Read(kept.last().path)->text, QStringLiteral("5"));
    QCOMPARE(HistoryStore::Read(kept.first().path)->text, QStringLiteral("2"));
}

void HistoryTest::smallScreenKeepsThinLines() {
    // A night sky with a line one pixel wide, down and across.
    QImage screen(800, 600, QImage::Format_RGB32);
    screen.fill(qRgb(10, 10, 20));
    for (int y = 0; y < 600; ++y) screen.setPixel(401, y, qRgb(0, 0, 255));
    for (int x = 0; x < 800; ++x) screen.setPixel(x, 33, qRgb(255, 255, 0));
    const QImage small = SmallScreen(screen, 160, 120);
    QCOMPARE(small.size(), QSize(160, 120));
    for (int y : {0, 50, 119}) QCOMPARE(small.pixel(80, y), qRgb(0, 0, 255));
    for (int x : {0, 79, 159}) QCOMPARE(small.pixel(x, 6), qRgb(255, 255, 0));
    // Elsewhere the sky.
    QCOMPARE(small.pixel(20, 100), qRgb(10, 10, 20));
    QCOMPARE(small.pixel(79, 100), qRgb(10, 10, 20));
}

// --- through the window -------------------------------------------------------------

void HistoryTest::Start() {
    folder_ = std::make_unique<QTemporaryDir>();
    QDir(folder_->path()).mkdir(QStringLiteral("Проекты"));
    w_ = std::make_unique<MainWindow>();
    w_->host().setProgramFolder(folder_->path());
    w_->show();
    QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
}

void HistoryTest::Run(const std::function<void()>& whileRunning) {
    bool ran = false;
    QTimer::singleShot(300, w_.get(), [&] {
        ran = w_->machine().run.running;
        if (whileRunning) whileRunning();
        QTest::keyClick(w_->windowHandle(), Qt::Key_Escape);
    });
    w_->RequestRun();
    QTRY_VERIFY(ran);
    QTRY_VERIFY(!w_->machine().run.running);
}

void HistoryTest::SaveAs(const QString& name) {
    ProgramFiles* files = w_->dialogs()->files();
    QVERIFY(files->SaveProgramFile(files->ProjectsFolder() + u'/' + name));
}

QStringList HistoryTest::Captions() {
    w_->dialogs()->history()->WaitForWrites();
    emit w_->HistoryRequested();
    HistoryDialog* dialog = w_->dialogs()->historyDialog();
    QStringList captions;
    if (!dialog->isVisible()) return captions;
    for (int i = 0; i < dialog->list()->count(); ++i) captions << dialog->list()->item(i)->text();
    return captions;
}

void HistoryTest::morningOfSavesAndRuns() {
    Start();
    Host& host = w_->host();
    // An unnamed program's run is kept under "без имени".
    host.SetEditorText(QStringLiteral("вперед 100"));
    Run();
    QCOMPARE(Captions(), QStringList{"только что, запуск\nизменено строк: 1"});
    Release(w_->dialogs()->historyDialog()->closeButton());
    QVERIFY(!w_->dialogShown());

    // Saved: from here on the file's own history.
    SaveAs(QStringLiteral("кот.txt"));
    host.SetEditorText(QStringLiteral("вперед 100\r\nнаправо 90"));
    Run();
    Run();                              // the same text again: nothing new
    SaveAs(QStringLiteral("кот.txt"));  // the same text as the last run: nothing new
    host.SetEditorText(QStringLiteral("вперед 100\r\nналево 90\r\nвперед 50"));
    SaveAs(QStringLiteral("кот.txt"));
    const QStringList captions = Captions();
    QCOMPARE(captions, (QStringList{"только что, сохранение\nизменено строк: 2",
                                    "только что, запуск\nизменено строк: 1",
                                    "только что, сохранение\nизменено строк: 1"}));
    // The runs' last screen goes with their versions, and with the saves after.
    const QList<HistoryVersion> versions = w_->dialogs()->history()->Versions();
    QVERIFY(!versions[0].picture.isNull());
    QVERIFY(!versions[1].picture.isNull());
    QCOMPARE(versions[1].picture.size(),
             QSize(ProgramHistory::PictureWidth, ProgramHistory::PictureHeight));
    QVERIFY(versions[2].picture.isNull());  // saved before any run of the file
    // Проекты holds the program and nothing else.
    QCOMPARE(QDir(folder_->filePath(QStringLiteral("Проекты"))).entryList(QDir::Files),
             QStringList{"кот.txt"});
}

void HistoryTest::restoreIsOneUndoableEdit() {
    Start();
    Host& host = w_->host();
    const QString whole = QStringLiteral("вперед 100\r\nнаправо 90\r\nвперед 50");
    host.SetEditorText(whole);
    SaveAs(QStringLiteral("кот.txt"));
    // A line deleted, saved, then typing goes on.
    const QString deleted = QStringLiteral("вперед 100\r\nвперед 50");
    host.SetEditorText(deleted);
    SaveAs(QStringLiteral("кот.txt"));
    const QByteArray onDisk = [&] {
        QFile f(w_->dialogs()->files()->currentFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const QString typing = deleted + QStringLiteral("\r\nцвет 4");
    host.SetEditorText(typing);

    // Opened from the banner; the older version chosen.
    w_->dialogs()->history()->WaitForWrites();
    Release(w_->banner()->historyCommand());
    HistoryDialog* dialog = w_->dialogs()->historyDialog();
    QVERIFY(dialog->isVisible());
    QVERIFY(w_->dialogShown());
    QCOMPARE(dialog->list()->count(), 2);
    dialog->list()->setCurrentRow(1);
    Release(dialog->restoreButton());
    QVERIFY(!dialog->isVisible());
    QVERIFY(!w_->dialogShown());
    QCOMPARE(host.EditorText(), whole);
    QVERIFY(w_->textModified());
    // The file is written by a save only.
    QFile file(w_->dialogs()->files()->currentFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), onDisk);

    // Ctrl+Z takes the restore back whole, and Ctrl+Y (redo) brings it again.
    QTest::keyClick(w_->editor(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(host.EditorText(), typing);
    QTest::keyClick(w_->editor(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(host.EditorText(), whole);
    // The undo button too.
    Release(w_->editButton(1));
    QCOMPARE(host.EditorText(), typing);

    // Ctrl+H opens it from the editor.
    Release(dialog->closeButton());
    w_->editor()->setFocus();
    QTest::keyClick(w_->editor(), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(dialog->isVisible());
}

void HistoryTest::fileAsOpenedIsKept() {
    Start();
    // A program written elsewhere, never saved by the workbench.
    const QString path = folder_->filePath(QStringLiteral("Проекты/старый.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("forward 1\r\nright 2\r\n");
    file.close();
    w_->dialogs()->files()->OpenGivenFile(path);
    QCOMPARE(w_->dialogs()->files()->currentFile(), path);
    // Overwritten by the first save; what it was stays in the history.
    w_->host().SetEditorText(QStringLiteral("forward 1"));
    SaveAs(QStringLiteral("старый.txt"));
    QCOMPARE(Captions(), (QStringList{"только что, сохранение\nизменено строк: 1",
                                      "только что, открыт\nизменено строк: 2"}));
    // As the editor showed it (a file's last line break is not a line of its own).
    QCOMPARE(w_->dialogs()->history()->Versions().last().text,
             QStringLiteral("forward 1\r\nright 2"));
    // Opened again as saved: nothing new.
    Release(w_->dialogs()->historyDialog()->closeButton());
    w_->dialogs()->files()->OpenGivenFile(path);
    QCOMPARE(w_->dialogs()->history()->Versions().size(), 2);
}

void HistoryTest::unwritableFolderIsToldOnce() {
    Start();
    // A file holds the folder's name.
    QFile blocker(folder_->filePath(HistoryFolderName));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Host& host = w_->host();
    host.SetEditorText(QStringLiteral("вперед 10"));
    SaveAs(QStringLiteral("а.txt"));
    w_->dialogs()->history()->WaitForWrites();
    QTRY_VERIFY(w_->messagePanel()->isVisible());
    QCOMPARE(w_->messagePanel()->text(), HistoryFaultMessage(HistoryFault::NotWritable));
    QVERIFY(w_->messagePanel()->text().startsWith("Не получается сохранить историю: "));
    Release(w_->messagePanel()->okButton());
    // The save went on; the next ones and a run say nothing more.
    QVERIFY(QFile::exists(folder_->filePath(QStringLiteral("Проекты/а.txt"))));
    host.SetEditorText(QStringLiteral("вперед 20"));
    SaveAs(QStringLiteral("а.txt"));
    host.SetEditorText(QStringLiteral("вперед 30"));
    Run();
    w_->dialogs()->history()->WaitForWrites();
    QTest::qWait(50);
    QVERIFY(!w_->messagePanel()->isVisible());
    // The dialog says there is nothing.
    QVERIFY(Captions().isEmpty());
    QVERIFY(w_->dialogs()->historyDialog()->isVisible());
}

void HistoryTest::faultOfARunIsToldAfterIt() {
    Start();
    QFile blocker(folder_->filePath(HistoryFolderName));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    w_->host().SetEditorText(QStringLiteral("вперед 10"));
    // The game screen is never covered by it.
    bool shownDuringTheRun = true;
    Run([&] { shownDuringTheRun = w_->messagePanel()->isVisible(); });
    QVERIFY(!shownDuringTheRun);
    QTRY_VERIFY(w_->messagePanel()->isVisible());
    QCOMPARE(w_->messagePanel()->text(), HistoryFaultMessage(HistoryFault::NotWritable));
}

ZIGLET_UI_TEST(HistoryTest)
#include "history_test.moc"
