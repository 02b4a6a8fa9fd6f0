// Snapshots of the game screen: the folder "Снимки" beside "Проекты", made
// when first needed; names that never overwrite; the message after the run.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/game_snapshots.h"
#include "ui/ui_test_main.h"

using namespace ziglet;

// Registers SavedSnapshot with the meta-type system, so messages_data can use QList<SavedSnapshot>
// as a column and QFETCH can read it back.
Q_DECLARE_METATYPE(ziglet::SavedSnapshot)

class SnapshotsTest : public QObject {
    Q_OBJECT
private slots:
    void folderMadeOnceAndNamesNeverReused();
    void folderThatCannotBeMade();
    void messages_data();
    void messages();
};

namespace {

// One fixed moment for every save, so two saves in one test share the same name stem and the
// second must be told apart by a suffix rather than by the clock.
const QDateTime When(QDate(2026, 5, 17), QTime(14, 3, 22));

// Solid blue, so reading any pixel of the saved file back shows whether the screen itself was
// written.
QImage Screen() {
    QImage screen(80, 60, QImage::Format_RGB32);
    screen.fill(Qt::blue);
    return screen;
}

}  // namespace

// Both saves go into one temporary folder: the first makes "Снимки" and says so, and the second
// finds it already there and, with the same name taken, gets " (2)" before the extension.
void SnapshotsTest::folderMadeOnceAndNamesNeverReused() {
    QTemporaryDir folder;
    // Made only so the end of the test can check that no picture lands in it.
    QDir(folder.path()).mkdir(QStringLiteral("Проекты"));
    const SavedSnapshot first = SaveGameSnapshot(Screen(), folder.path(), When);
    QCOMPARE(first.name, QStringLiteral("снимок 2026-05-17 14-03-22.png"));
    QVERIFY(first.folderMade);
    QVERIFY(!first.folderFailed);
    const SavedSnapshot second = SaveGameSnapshot(Screen(), folder.path(), When);
    QCOMPARE(second.name, QStringLiteral("снимок 2026-05-17 14-03-22 (2).png"));
    QVERIFY(!second.folderMade);
    const QDir snapshots(folder.filePath(QStringLiteral("Снимки")));
    QCOMPARE(snapshots.entryList(QDir::Files).size(), 2);
    QCOMPARE(QImage(snapshots.filePath(first.name)).pixel(0, 0), QColor(Qt::blue).rgb());
    // The programs' folder stays free of pictures.
    QVERIFY(QDir(folder.filePath(QStringLiteral("Проекты"))).isEmpty());
}

// With a plain file already holding the name "Снимки", the folder cannot be made, so the save
// reports that failure and leaves the name empty.
void SnapshotsTest::folderThatCannotBeMade() {
    QTemporaryDir folder;
    // A file holds the folder's name.
    QFile blocker(folder.filePath(QStringLiteral("Снимки")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const SavedSnapshot saved = SaveGameSnapshot(Screen(), folder.path(), When);
    QVERIFY(saved.name.isEmpty());
    QVERIFY(saved.folderFailed);
    QVERIFY(!saved.folderMade);
}

// Each row pairs a list of saves with the whole message, its lines joined by CRLF; a made folder
// adds its line first, one picture reads singular and two read plural.
void SnapshotsTest::messages_data() {
    QTest::addColumn<QList<SavedSnapshot>>("snapshots");
    QTest::addColumn<QString>("message");
    const SavedSnapshot made{QStringLiteral("a.png"), true, false};
    const SavedSnapshot saved{QStringLiteral("b.png"), false, false};
    // An empty name without folderFailed is a write that failed inside an existing folder, and it
    // adds its own line after the saved names.
    const SavedSnapshot notWritten{QString(), false, false};
    const SavedSnapshot noFolder{QString(), false, true};
    const QString madeLines = QStringLiteral("Папка Снимки не обнаружена и создана заново.\r\n");
    QTest::newRow("one, folder made")
        << QList{made} << madeLines + "Картинка с экрана сохранена в папке Снимки:\r\na.png";
    QTest::newRow("two") << QList{made, saved}
                         << madeLines +
                                "Картинки с экрана сохранены в папке Снимки:\r\na.png\r\nb.png";
    QTest::newRow("one of two not written")
        << QList{saved, notWritten}
        << QStringLiteral(
               "Картинка с экрана сохранена в папке Снимки:\r\nb.png\r\n"
               "Картинку с экрана не удалось сохранить в папке Снимки.");
    // A folder that could not be made gives one sentence only, however many saves were asked for.
    QTest::newRow("folder could not be made")
        << QList{noFolder, noFolder}
        << QStringLiteral("Папку Снимки не удалось создать, картинка с экрана не сохранена.");
}

void SnapshotsTest::messages() {
    QFETCH(QList<SavedSnapshot>, snapshots);
    QFETCH(QString, message);
    QCOMPARE(SnapshotMessage(snapshots), message);
}

ZIGLET_UI_TEST(SnapshotsTest)
#include "snapshots_test.moc"
