// Program files driven through the workbench window with a temporary program
// folder: the save dialog's names, the bytes written and read back, the size
// limit, the save-changes prompt behind New, Open and the window's close, a
// save that fails, characters the code page lacks, and the restore of the
// last run's backup.
#include <sys/resource.h>

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

#include "mouse_release.h"
#include "platform/codepage.h"
#include "ui/banner.h"
#include "ui/file_dialogs.h"
#include "ui/file_list.h"
#include "ui/graphic_button.h"
#include "ui/graphic_label.h"
#include "ui/main_window.h"
#include "ui/message_panel.h"
#include "ui/program_editor.h"
#include "ui/program_files.h"
#include "ui/ui_test_main.h"
#include "ui/workbench_dialogs.h"

using namespace ziglet;

namespace {

QByteArray Cp1251(const QString& text) {
    return EncodeCp1251(text);
}

const QString Prompt = QStringLiteral("Сохранить изменения в файле \r\n\"%1\" ?");

}  // namespace

class FilesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void saveDialogCompletesNames_data();
    void saveDialogCompletesNames();
    void blankNameWritesNothing();
    void savingUnderTheShownNameKeepsIt();
    void bytesWrittenAndReadBack_data();
    void bytesWrittenAndReadBack();
    void openRefusesWhatItCannotRead();
    void projectsFolderIsMadeWithAMessage();
    void newWithChanges();
    void newWithChangesAndAFile();
    void openWithChanges();
    void closeWithChanges();
    void failedSaveKeepsTheOldFile();
    void lostCharactersAreWarnedOf();
    void programTooLongForAFile();
    void restoreAfterARun();
    void restoreFailures();

private:
    ProgramFiles* files() { return w_->dialogs()->files(); }
    Host& host() { return w_->host(); }
    QString projects() { return folder_->path() + QStringLiteral("/Проекты"); }
    QString fileNameShown() { return w_->banner()->fileName()->text(); }
    QString message() {
        return w_->messagePanel()->isVisible() ? w_->messagePanel()->text() : QString();
    }
    GraphicLabel* command(int i) { return w_->banner()->fileCommand(i); }
    void WriteProject(const QString& name, const QByteArray& bytes);
    QByteArray ReadProject(const QString& name);
    // A new editor text: a change like any other.
    void Edit(const QString& text);
    // Save as NAME through the save dialog.
    void SaveAs(const QString& name);
    // The save dialog is shown; NAME is typed and OK released.
    void ConfirmSaveAs(const QString& name);
    // The open dialog is shown; NAME is chosen and OK released.
    void ChooseInOpenDialog(const QString& name);
    void VerifyUnlocked();

    QTemporaryDir* folder_ = nullptr;
    MainWindow* w_ = nullptr;
};

void FilesTest::init() {
    folder_ = new QTemporaryDir;
    QDir(folder_->path()).mkdir(QStringLiteral("Проекты"));
    w_ = new MainWindow;
    w_->host().setProgramFolder(folder_->path());
    w_->show();
    QVERIFY(QTest::qWaitForWindowExposed(w_));
}

void FilesTest::cleanup() {
    delete w_;
    delete folder_;
}

void FilesTest::WriteProject(const QString& name, const QByteArray& bytes) {
    QFile file(projects() + u'/' + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray FilesTest::ReadProject(const QString& name) {
    QFile file(projects() + u'/' + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void FilesTest::Edit(const QString& text) {
    host().SetEditorText(text);
    QVERIFY(w_->textModified());
}

void FilesTest::SaveAs(const QString& name) {
    Release(command(3));
    ConfirmSaveAs(name);
}

void FilesTest::ConfirmSaveAs(const QString& name) {
    QVERIFY(files()->saveDialog()->isVisible());
    files()->saveDialog()->nameBox()->setText(name);
    Release(files()->saveDialog()->okButton());
}

void FilesTest::ChooseInOpenDialog(const QString& name) {
    FileDialogPanel* open = files()->openDialog();
    QVERIFY(open->isVisible());
    // A click on the file copies its name into the name box (once the folder is listed).
    QTRY_VERIFY(open->list()->Select(name));
    QCOMPARE(open->nameBox()->text(), name);
    Release(open->okButton());
}

void FilesTest::VerifyUnlocked() {
    QVERIFY(!w_->dialogShown());
    QVERIFY(w_->editor()->isEnabled());
    QVERIFY(!files()->openDialog()->isVisible());
    QVERIFY(!files()->saveDialog()->isVisible());
    QVERIFY(!files()->prompt()->isVisible());
}

void FilesTest::saveDialogCompletesNames_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("no extension") << "prog"
                                  << "prog.txt";
    QTest::newRow("final dot") << "prog."
                               << "prog.txt";
    QTest::newRow("txt") << "prog.txt"
                         << "prog.txt";
    QTest::newRow("txt inside") << "a.txt.b"
                                << "a.txt.b.txt";
    QTest::newRow("blanks around") << "  prog.txt  "
                                   << "prog.txt";
}

void FilesTest::saveDialogCompletesNames() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    Edit(QStringLiteral("вперед 10"));
    Release(command(2));  // Save with no current file opens the save dialog
    QCOMPARE(files()->saveDialog()->nameBox()->text(), QStringLiteral("Без имени.txt"));
    QVERIFY(w_->dialogShown());
    QVERIFY(!w_->editor()->isEnabled());
    files()->saveDialog()->nameBox()->setText(typed);
    Release(files()->saveDialog()->okButton());
    QCOMPARE(QDir(projects()).entryList(QDir::Files), QStringList{written});
    QCOMPARE(files()->currentFile(), projects() + u'/' + written);
    QCOMPARE(fileNameShown(), written);
    QCOMPARE(w_->windowTitle(), written + QStringLiteral(" —") + WindowCaption);
    QVERIFY(!w_->textModified());
    VerifyUnlocked();
    QCOMPARE(message(), QString());
}

void FilesTest::blankNameWritesNothing() {
    Edit(QStringLiteral("вперед 10"));
    SaveAs(QStringLiteral("   "));
    QCOMPARE(message(), QStringLiteral("Имя файла не задано."));
    QVERIFY(QDir(projects()).entryList(QDir::Files).isEmpty());
    QCOMPARE(files()->currentFile(), NoFileName);
    QVERIFY(w_->textModified());
    QVERIFY(!files()->saveDialog()->isVisible());
    QVERIFY(w_->editor()->isEnabled());
    // The open dialog says the same for a blank name.
    w_->setTextModified(false);
    Release(w_->messagePanel()->okButton());
    Release(command(1));
    Release(files()->openDialog()->okButton());
    QCOMPARE(message(), QStringLiteral("Имя файла не задано."));
    QCOMPARE(host().EditorText(), QStringLiteral("вперед 10"));
}

void FilesTest::savingUnderTheShownNameKeepsIt() {
    WriteProject(QStringLiteral("prog"), "a\r\n");
    Release(command(1));
    ChooseInOpenDialog(QStringLiteral("prog"));
    QCOMPARE(fileNameShown(), QStringLiteral("prog"));
    Edit(QStringLiteral("ba"));
    // Save as offers the current name; saved under it, no extension is added.
    Release(command(3));
    QCOMPARE(files()->saveDialog()->nameBox()->text(), QStringLiteral("prog"));
    Release(files()->saveDialog()->okButton());
    QCOMPARE(ReadProject(QStringLiteral("prog")), QByteArray("ba\r\n"));
    QVERIFY(!QFile::exists(projects() + QStringLiteral("/prog.txt")));
    // Save with a current file writes it at once, without a dialog.
    Edit(QStringLiteral("cba"));
    Release(command(2));
    QVERIFY(!files()->saveDialog()->isVisible());
    QCOMPARE(ReadProject(QStringLiteral("prog")), QByteArray("cba\r\n"));
    QVERIFY(!w_->textModified());
}

void FilesTest::bytesWrittenAndReadBack_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reread");
    const QString two = QStringLiteral("вперед 100\r\nнаправо 90");
    QTest::newRow("two lines") << two << Cp1251(two + QStringLiteral("\r\n")) << two;
    QTest::newRow("final break") << QStringLiteral("вперед 100\r\n")
                                 << Cp1251(QStringLiteral("вперед 100\r\n"))
                                 << QStringLiteral("вперед 100");
    QTest::newRow("two final breaks")
        << QStringLiteral("a\r\n\r\n") << QByteArray("a\r\n\r\n") << QStringLiteral("a\r\n");
    QTest::newRow("empty") << QString() << QByteArray("\r\n") << QString();
    // Two characters are not "longer than two": the break is kept.
    QTest::newRow("one break") << QStringLiteral("\r\n") << QByteArray("\r\n\r\n")
                               << QStringLiteral("\r\n");
}

void FilesTest::bytesWrittenAndReadBack() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reread);
    host().SetEditorText(text);
    SaveAs(QStringLiteral("p.txt"));
    QCOMPARE(ReadProject(QStringLiteral("p.txt")), bytes);
    host().SetEditorText(QStringLiteral("другое"));
    w_->setTextModified(false);
    Release(command(1));
    ChooseInOpenDialog(QStringLiteral("p.txt"));
    QCOMPARE(host().EditorText(), reread);
    QVERIFY(!w_->textModified());
    QCOMPARE(host().EditorCaret(), 0);
    QCOMPARE(files()->pendingFileAction(), FileAction::None);
    VerifyUnlocked();
    // Nothing to undo after an open.
    Release(w_->editButton(1));
    QCOMPARE(host().EditorText(), reread);
}

void FilesTest::openRefusesWhatItCannotRead() {
    WriteProject(QStringLiteral("full.txt"), QByteArray(65000 - 2, 'a') + "\r\n");
    WriteProject(QStringLiteral("over.txt"), QByteArray(65001, 'a'));
    WriteProject(QStringLiteral("empty.txt"), QByteArray());
    host().SetEditorText(QStringLiteral("старое"));
    w_->setTextModified(false);
    struct Case {
        QString name, message;
    };
    const Case refused[] = {
        {QStringLiteral("over.txt"), QStringLiteral("Файл слишком велик для открытия.")},
        {QStringLiteral("нет.txt"),
         QStringLiteral("Не могу открыть файл: ") + projects() + QStringLiteral("/нет.txt")},
    };
    for (const Case& c : refused) {
        Release(command(1));
        files()->openDialog()->nameBox()->setText(c.name);
        Release(files()->openDialog()->okButton());
        QCOMPARE(message(), c.message);
        QCOMPARE(host().EditorText(), QStringLiteral("старое"));
        QVERIFY(!files()->openDialog()->isVisible());
        QVERIFY(w_->editor()->isEnabled());
        Release(w_->messagePanel()->okButton());
    }
    Release(command(1));
    ChooseInOpenDialog(QStringLiteral("full.txt"));
    QCOMPARE(host().EditorText(), QString(65000 - 2, u'a'));
    Release(command(1));
    // A double click opens as OK does.
    FileDialogPanel* open = files()->openDialog();
    QTRY_VERIFY(open->list()->Select(QStringLiteral("empty.txt")));
    emit open->list()->itemDoubleClicked(open->list()->currentItem());
    QCOMPARE(host().EditorText(), QString());
    QCOMPARE(fileNameShown(), QStringLiteral("empty.txt"));
    VerifyUnlocked();
}

void FilesTest::projectsFolderIsMadeWithAMessage() {
    QDir(projects()).removeRecursively();
    Release(command(1));
    QCOMPARE(message(), QStringLiteral("Папка Проекты не обнаружена и создана заново.\r\n"
                                       "Эта папка используется для сохранения ваших программ."));
    QVERIFY(QFileInfo(projects()).isDir());
    // Both are shown, the message above the dialog.
    QVERIFY(files()->openDialog()->isVisible());
    QWidget* top = w_->childAt(400, 300);
    QVERIFY(top && w_->messagePanel()->isAncestorOf(top));
    // The list shows the files, sorted by name regardless of case.
    // After the message's OK, typing goes to the dialog, not to the editor behind it.
    QVERIFY(QTest::qWaitForWindowActive(w_));
    Release(w_->messagePanel()->okButton());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
    QCOMPARE(files()->openDialog()->nameBox()->text(), QStringLiteral("x"));
    QCOMPARE(host().EditorText(), QString());
    Release(files()->openDialog()->closeButton());
    for (const char* name : {"B.txt", "a.txt", "c"}) WriteProject(QLatin1String(name), "x");
    QDir(projects()).mkdir(QStringLiteral("папка"));
    Release(command(1));
    FileList* list = files()->openDialog()->list();
    QTRY_VERIFY(!list->listing());
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
    QCOMPARE(shown, (QStringList{"a.txt", "B.txt", "c"}));
}

void FilesTest::newWithChanges() {
    // No: the text goes without a save.
    Edit(QStringLiteral("вперед 10"));
    Release(command(0));
    QVERIFY(files()->prompt()->isVisible());
    QCOMPARE(files()->prompt()->question(), Prompt.arg(NoFileName));
    QCOMPARE(files()->pendingFileAction(), FileAction::New);
    QVERIFY(!w_->editor()->isEnabled());
    Release(files()->prompt()->noButton());
    QCOMPARE(host().EditorText(), QString());
    QVERIFY(!w_->textModified());
    QCOMPARE(files()->pendingFileAction(), FileAction::None);
    VerifyUnlocked();

    // The prompt's close button keeps the text and its changes.
    Edit(QStringLiteral("вперед 20"));
    Release(command(0));
    Release(files()->prompt()->closeButton());
    QCOMPARE(host().EditorText(), QStringLiteral("вперед 20"));
    QVERIFY(w_->textModified());
    QCOMPARE(files()->pendingFileAction(), FileAction::None);
    VerifyUnlocked();

    // Yes without a file: the save dialog, then the close button drops the action.
    Release(command(0));
    Release(files()->prompt()->yesButton());
    QVERIFY(files()->saveDialog()->isVisible());
    QCOMPARE(files()->saveDialog()->nameBox()->text(), QStringLiteral("Без имени.txt"));
    Release(files()->saveDialog()->closeButton());
    QCOMPARE(host().EditorText(), QStringLiteral("вперед 20"));
    QCOMPARE(files()->pendingFileAction(), FileAction::None);
    VerifyUnlocked();
    QVERIFY(QDir(projects()).entryList(QDir::Files).isEmpty());

    // Yes without a file, then OK: written, and the editor is empty.
    Release(command(0));
    Release(files()->prompt()->yesButton());
    Release(files()->saveDialog()->okButton());
    QCOMPARE(ReadProject(QStringLiteral("Без имени.txt")), Cp1251(QStringLiteral("вперед 20\r\n")));
    QCOMPARE(host().EditorText(), QString());
    QCOMPARE(files()->currentFile(), NoFileName);
    QCOMPARE(fileNameShown(), NoFileName);
    QCOMPARE(w_->windowTitle(), WindowCaption);
    QCOMPARE(files()->pendingFileAction(), FileAction::None);
    VerifyUnlocked();
    // Clearing the editor was the last change.
    QVERIFY(w_->textModified());
}

void FilesTest::newWithChangesAndAFile() {
    WriteProject(QStringLiteral("a.txt"), "a\r\n");
    Release(command(1));
    ChooseInOpenDialog(QStringLiteral("a.txt"));
    Edit(QStringLiteral("ba"));
    Release(command(0));
    QCOMPARE(files()->prompt()->question(), Prompt.arg(QStringLiteral("a.txt")));
    Release(files()->prompt()->yesButton());
    QCOMPARE(ReadProject(QStringLiteral("a.txt")), QByteArray("ba\r\n"));
    QCOMPARE(host().EditorText(), QString());
    QCOMPARE(files()->currentFile(), NoFileName);
    QCOMPARE(fileNameShown(), NoFileName);
    QVERIFY(!w_->textModified());
    VerifyUnlocked();
    // A plain New of an unchanged program asks nothing.
    Edit(QStringLiteral("c"));
    w_->setTextModified(false);
    Release(command(0));
    QVERIFY(!files()->prompt()->isVisible());
    QCOMPARE(host().EditorText(), QString());
}

void FilesTest::openWithChanges() {
    WriteProject(QStringLiteral("a.txt"), "a\r\n");
    WriteProject(QStringLiteral("b.txt"), "b\r\n");
    Release(command(1));
    ChooseInOpenDialog(QStringLiteral("a.txt"));

    // Yes with a file: it is saved, and the open dialog follows, in charge.
    Edit(QStringLiteral("1a"));
    Release(command(1));
    QCOMPARE(files()->pendingFileAction(), FileAction::Open);
    Release(files()->prompt()->yesButton());
    QCOMPARE(ReadProject(QStringLiteral("a.txt")), QByteArray("1a\r\n"));
    QVERIFY(files()->openDialog()->isVisible());
    QVERIFY(w_->dialogShown());
    QVERIFY(!w_->editor()->isEnabled());
    ChooseInOpenDialog(QStringLiteral("b.txt"));
    QCOMPARE(host().EditorText(), QStringLiteral("b"));
    QCOMPARE(fileNameShown(), QStringLiteral("b.txt"));
    VerifyUnlocked();

    // No: the open dialog without a save; closing it keeps the text.
    Edit(QStringLiteral("2b"));
    Release(command(1));
    Release(files()->prompt()->noButton());
    QVERIFY(files()->openDialog()->isVisible());
    QVERIFY(!w_->editor()->isEnabled());
    QCOMPARE(files()->pendingFileAction(), FileAction::Open);
    Release(files()->openDialog()->closeButton());
    QCOMPARE(host().EditorText(), QStringLiteral("2b"));
    QCOMPARE(files()->pendingFileAction(), FileAction::None);
    QCOMPARE(ReadProject(QStringLiteral("b.txt")), QByteArray("b\r\n"));
    VerifyUnlocked();

    // Yes without a file: save as, then the open dialog.
    Release(command(0));
    Release(files()->prompt()->noButton());
    Edit(QStringLiteral("3"));
    Release(command(1));
    Release(files()->prompt()->yesButton());
    ConfirmSaveAs(QStringLiteral("c"));
    QCOMPARE(ReadProject(QStringLiteral("c.txt")), QByteArray("3\r\n"));
    QVERIFY(files()->openDialog()->isVisible());
    QVERIFY(!files()->saveDialog()->isVisible());
    QVERIFY(w_->dialogShown());
    QVERIFY(!w_->editor()->isEnabled());
    Release(files()->openDialog()->closeButton());
    VerifyUnlocked();
}

void FilesTest::closeWithChanges() {
    Edit(QStringLiteral("вперед 10"));
    // The close waits for the prompt; its close button keeps the window.
    QVERIFY(!w_->close());
    QVERIFY(w_->isVisible());
    QVERIFY(files()->prompt()->isVisible());
    QCOMPARE(files()->pendingFileAction(), FileAction::Close);
    Release(files()->prompt()->closeButton());
    QVERIFY(w_->isVisible());
    VerifyUnlocked();

    // Yes without a file: the window closes after the save dialog's OK.
    QVERIFY(!w_->close());
    Release(files()->prompt()->yesButton());
    QVERIFY(w_->isVisible());
    ConfirmSaveAs(QStringLiteral("закрыть"));
    QCOMPARE(ReadProject(QStringLiteral("закрыть.txt")), Cp1251(QStringLiteral("вперед 10\r\n")));
    QVERIFY(!w_->isVisible());

    // No: the window closes and nothing is written.
    w_->show();
    Edit(QStringLiteral("x"));
    QVERIFY(!w_->close());
    Release(files()->prompt()->noButton());
    QVERIFY(!w_->isVisible());
    QCOMPARE(ReadProject(QStringLiteral("закрыть.txt")), Cp1251(QStringLiteral("вперед 10\r\n")));
    QCOMPARE(QDir(projects()).entryList(QDir::Files).size(), 1);

    // Without changes the window closes at once.
    w_->show();
    w_->setTextModified(false);
    QVERIFY(w_->close());
    QVERIFY(!files()->prompt()->isVisible());
}

void FilesTest::failedSaveKeepsTheOldFile() {
    // A folder where the file should be: the save fails and says so.
    QDir(projects()).mkdir(QStringLiteral("папка.txt"));
    Edit(QStringLiteral("вперед 10"));
    Release(command(0));
    Release(files()->prompt()->yesButton());
    ConfirmSaveAs(QStringLiteral("папка.txt"));
    QCOMPARE(message(), QStringLiteral("Не могу сохранить файл: ") + projects() +
                            QStringLiteral("/папка.txt"));
    QCOMPARE(files()->currentFile(), NoFileName);
    QVERIFY(w_->textModified());
    QCOMPARE(files()->pendingFileAction(), FileAction::None);
    QCOMPARE(host().EditorText(), QStringLiteral("вперед 10"));  // the pending New was dropped
    QVERIFY(!files()->saveDialog()->isVisible());
    QVERIFY(w_->editor()->isEnabled());
    Release(w_->messagePanel()->okButton());

    // A disk that fills up during the save leaves the old file whole.
    SaveAs(QStringLiteral("old.txt"));
    QCOMPARE(message(), QString());
    host().SetEditorText(QString(20000, u'x'));
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    Release(command(2));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    QCOMPARE(message(),
             QStringLiteral("Не могу сохранить файл: ") + projects() + QStringLiteral("/old.txt"));
    QCOMPARE(ReadProject(QStringLiteral("old.txt")), Cp1251(QStringLiteral("вперед 10\r\n")));
    QCOMPARE(QDir(projects()).entryList(QDir::Files), QStringList{"old.txt"});
    QVERIFY(w_->textModified());
}

void FilesTest::lostCharactersAreWarnedOf() {
    host().SetEditorText(QStringLiteral("вперед 10\r\nпиши \u263A и \u2603"));
    SaveAs(QStringLiteral("смайлик"));
    QCOMPARE(message(),
             QStringLiteral("В строке 2 есть знаки, которые нельзя сохранить в файле.\r\n"
                            "Вместо них в файл будет записан знак \"?\"."));
    QCOMPARE(ReadProject(QStringLiteral("смайлик.txt")),
             Cp1251(QStringLiteral("вперед 10\r\nпиши ? и ?\r\n")));
    QVERIFY(!w_->textModified());
    Release(w_->messagePanel()->okButton());
    // Characters of the code page need no warning.
    host().SetEditorText(QStringLiteral("пиши «ёЁ№»"));
    Release(command(2));
    QCOMPARE(message(), QString());
    QCOMPARE(ReadProject(QStringLiteral("смайлик.txt")), Cp1251(QStringLiteral("пиши «ёЁ№»\r\n")));

    // A close waiting for such a save leaves the window open, so that the warning is read.
    host().SetEditorText(QStringLiteral("\u263A"));
    QVERIFY(!w_->close());
    Release(files()->prompt()->yesButton());
    QVERIFY(w_->isVisible());
    QVERIFY(message().startsWith(QStringLiteral("В строке 1 ")));
    QCOMPARE(ReadProject(QStringLiteral("смайлик.txt")), QByteArray("?\r\n"));
    QCOMPARE(files()->pendingFileAction(), FileAction::None);
    QVERIFY(!w_->textModified());
}

// A file of more than 65000 bytes would not open again: neither a save nor a
// run (which writes backup.txt) writes one, and the text stays in the editor.
void FilesTest::programTooLongForAFile() {
    const QString fits = QString(64998, u'я');  // and CR LF: 65000 bytes
    host().SetEditorText(fits);
    SaveAs(QStringLiteral("длинная"));
    QCOMPARE(message(), QString());
    QCOMPARE(ReadProject(QStringLiteral("длинная.txt")).size(), 65000);

    const QString longer = fits + u'я';
    Edit(longer);
    Release(command(2));
    QCOMPARE(message(), ProgramTooLongToSave);
    QCOMPARE(ReadProject(QStringLiteral("длинная.txt")).size(), 65000);
    QCOMPARE(host().EditorText(), longer);
    QVERIFY(w_->textModified());
    Release(w_->messagePanel()->okButton());

    // Through the save dialog, and with a close waiting for the save: nothing
    // is written and the window stays.
    SaveAs(QStringLiteral("другая"));
    QCOMPARE(message(), ProgramTooLongToSave);
    QVERIFY(!QFile::exists(projects() + QStringLiteral("/другая.txt")));
    QVERIFY(!files()->saveDialog()->isVisible());
    Release(w_->messagePanel()->okButton());
    QVERIFY(!w_->close());
    Release(files()->prompt()->yesButton());
    QVERIFY(w_->isVisible());
    QCOMPARE(message(), ProgramTooLongToSave);
    QCOMPARE(files()->pendingFileAction(), FileAction::None);
    Release(w_->messagePanel()->okButton());

    w_->RequestRun();
    QTRY_COMPARE(message(), ProgramTooLongToRun);
    QVERIFY(!w_->machine().run.running);
    QVERIFY(!QFile::exists(folder_->path() + QStringLiteral("/backup.txt")));
    QCOMPARE(host().EditorText(), longer);
}

void FilesTest::restoreAfterARun() {
    WriteProject(QStringLiteral("a.txt"), "a\r\n");
    Release(command(1));
    ChooseInOpenDialog(QStringLiteral("a.txt"));
    Edit(QStringLiteral("вперед   10\r\n  направо 90"));
    bool ran = false;
    QTimer::singleShot(400, w_, [&] {
        ran = w_->machine().run.running;
        QTest::keyClick(w_->windowHandle(), Qt::Key_Escape);
    });
    w_->RequestRun();
    QTRY_VERIFY(ran);
    QTRY_VERIFY(!w_->machine().run.running);
    host().SetEditorText(QStringLiteral("потом"));
    Release(w_->editButton(5));
    // The lines as typed, without the break after the last one.
    QCOMPARE(host().EditorText(), QStringLiteral("вперед   10\r\n  направо 90"));
    QCOMPARE(fileNameShown(), NoFileName);
    QCOMPARE(files()->currentFile(), NoFileName);
    QVERIFY(!w_->textModified());
    QCOMPARE(host().EditorCaret(), 0);
    Release(w_->editButton(1));  // nothing to undo
    QCOMPARE(host().EditorText(), QStringLiteral("вперед   10\r\n  направо 90"));
}

void FilesTest::restoreFailures() {
    const QString backup = folder_->path() + QStringLiteral("/backup.txt");
    host().SetEditorText(QStringLiteral("текст"));
    Release(w_->editButton(5));
    QCOMPARE(message(), QStringLiteral("Файл с резервной копией не обнаружен."));
    QCOMPARE(host().EditorText(), QStringLiteral("текст"));
    Release(w_->messagePanel()->okButton());
    QFile file(backup);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(65001, 'a'));
    file.close();
    Release(w_->editButton(5));
    QCOMPARE(message(), QStringLiteral("Файл слишком велик для открытия в Ziglet."));
    QCOMPARE(host().EditorText(), QStringLiteral("текст"));
}

ZIGLET_UI_TEST(FilesTest)
#include "files_test.moc"
