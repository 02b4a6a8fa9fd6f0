// The workbench as a desktop program: the command line's file opened through
// the start-up that main uses, files dropped on the editor and pictures
// dropped on the library.
#include <fcntl.h>

#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "mouse_release.h"
#include "platform/codepage.h"
#include "platform/folder_entries.h"
#include "platform/native_path.h"
#include "support/test_files.h"
#include "ui/banner.h"
#include "ui/command_line.h"
#include "ui/file_dialogs.h"
#include "ui/graphic_button.h"
#include "ui/graphic_label.h"
#include "ui/library_panel.h"
#include "ui/main_window.h"
#include "ui/message_panel.h"
#include "ui/program_editor.h"
#include "ui/program_files.h"
#include "ui/start_up.h"
#include "ui/ui_test_main.h"
#include "ui/workbench_dialogs.h"

using namespace ziglet;

namespace {

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A drag from a file manager entering the widget, moving over it and dropped
// on it, proposing a move (as a file manager does within one disk, or with
// Shift) and allowing a copy: true when the widget took every step as a copy.
bool Drop(QWidget* target, const QStringList& paths) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    const QPoint at(10, 10);
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    if (enter.proposedAction() != Qt::MoveAction) qFatal("the drag should propose a move");
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted() || enter.dropAction() != Qt::CopyAction) return false;
    QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(target, &move);
    if (!move.isAccepted() || move.dropAction() != Qt::CopyAction) return false;
    QDropEvent drop(QPointF(at), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
}

// 2×1: an opaque red pixel and a transparent white one.
QByteArray PngWithTransparency() {
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 0, 0, 255));
    image.setPixel(1, 0, qRgba(255, 255, 255, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

class DesktopTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void commandLineFile_data();
    void commandLineFile();
    void startUpOpensTheGivenFileWhereItIs();
    void startUpOpensAFileWhoseNameIsNotUtf8();
    void startUpWithAMissingFile();
    void programDroppedOnTheEditor();
    void pictureDroppedOnTheLibrary();
    void backgroundDroppedOnItsTab();
    void notAPictureIsTold();

private:
    QString Outside(const QString& name) const { return outside_->filePath(name); }
    // How the banner shows a file of that folder: with the folder's name.
    QString ShownOutside(const QString& name) const {
        return QFileInfo(outside_->path()).fileName() + u'/' + name;
    }
    QString message() const {
        return w_->messagePanel()->isVisible() ? w_->messagePanel()->text() : QString();
    }
    QString fileNameShown() const { return w_->banner()->fileName()->text(); }
    ProgramFiles* files() const { return w_->dialogs()->files(); }

    QTemporaryDir* folder_ = nullptr;   // the program folder
    QTemporaryDir* outside_ = nullptr;  // where dragged and given files come from
    MainWindow* w_ = nullptr;
};

void DesktopTest::init() {
    folder_ = new QTemporaryDir;
    outside_ = new QTemporaryDir;
    w_ = new MainWindow;
    w_->show();
    QVERIFY(QTest::qWaitForWindowExposed(w_));
    ActivateWorkbench(*w_, folder_->path());
    // The message of the made picture folder is read.
    if (w_->messagePanel()->isVisible()) Release(w_->messagePanel()->okButton());
    QVERIFY(w_->editor()->isEnabled());
}

void DesktopTest::cleanup() {
    delete w_;
    delete outside_;
    delete folder_;
}

void DesktopTest::commandLineFile_data() {
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<int>("exitCode");  // -1: the workbench starts
    QTest::addColumn<QByteArray>("file");
    const QByteArray here = QFile::encodeName(QDir::currentPath());
    const QByteArray cp1251 = EncodeCp1251(QStringLiteral("/x/Черепаха.txt"));
    using Arguments = QList<QByteArray>;
    QTest::newRow("none") << Arguments{"ziglet"} << -1 << QByteArray();
    QTest::newRow("relative") << Arguments{"ziglet", "a.txt"} << -1 << here + "/a.txt";
    QTest::newRow("absolute") << Arguments{"ziglet", "/x/a.txt"} << -1 << QByteArray("/x/a.txt");
    QTest::newRow("not UTF-8") << Arguments{"ziglet", cp1251} << -1 << cp1251;
    QTest::newRow("after --") << Arguments{"ziglet", "--", "-a.txt"} << -1 << here + "/-a.txt";
    QTest::newRow("unknown option") << Arguments{"ziglet", "--frames"} << 2 << QByteArray();
    QTest::newRow("two files") << Arguments{"ziglet", "a.txt", "b.txt"} << 2 << QByteArray();
}

void DesktopTest::commandLineFile() {
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, file);
    QByteArray given;
    const std::optional<int> code = FileToOpen(arguments, given);
    QCOMPARE(code.value_or(-1), exitCode);
    if (!code) QCOMPARE(given, file);
}

void DesktopTest::startUpOpensTheGivenFileWhereItIs() {
    const QString path = Outside(QStringLiteral("Черепаха.txt"));
    QVERIFY(WriteFile(path, EncodeCp1251(QStringLiteral("вперед 10\r\nналево 90\r\n"))));
    const auto window = StartUp(QFile::encodeName(path));
    ProgramFiles* given = window->dialogs()->files();
    QCOMPARE(window->host().EditorText(), QStringLiteral("вперед 10\r\nналево 90"));
    QCOMPARE(window->banner()->fileName()->text(), ShownOutside(QStringLiteral("Черепаха.txt")));
    QCOMPARE(window->windowTitle(),
             ShownOutside(QStringLiteral("Черепаха.txt")) + QStringLiteral(" —") + WindowCaption);
    QCOMPARE(given->currentFile(), path);
    QVERIFY(!window->textModified());
    // Saved back where it came from, not into Проекты.
    window->host().SetEditorText(QStringLiteral("назад 5"));
    Release(window->banner()->fileCommand(2));
    QCOMPARE(ReadBytes(path), EncodeCp1251(QStringLiteral("назад 5\r\n")));
    QVERIFY(!window->textModified());
}

// A name written in Windows-1251, as older systems write them, is no UTF-8:
// the file is read and saved back under its very bytes, and its name shown
// as it reads in that code page.
void DesktopTest::startUpOpensAFileWhoseNameIsNotUtf8() {
    const QByteArray folder = QFile::encodeName(outside_->path());
    const QByteArray name = EncodeCp1251(QStringLiteral("Черепаха.txt"));
    const QByteArray path = folder + '/' + name;
    QVERIFY(WriteFileAt(path, EncodeCp1251(QStringLiteral("вперед 10\r\n"))));
    const auto window = StartUp(path);
    QCOMPARE(window->host().EditorText(), QStringLiteral("вперед 10"));
    QCOMPARE(window->banner()->fileName()->text(), ShownOutside(QStringLiteral("Черепаха.txt")));
    window->host().SetEditorText(QStringLiteral("назад 5"));
    Release(window->banner()->fileCommand(2));
    QVERIFY(!window->textModified());
    QCOMPARE(EntryNamesIn(folder), std::vector<QByteArray>{name});
    QFile saved;
    const int descriptor = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(descriptor >= 0);
    QVERIFY(saved.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    QCOMPARE(saved.readAll(), EncodeCp1251(QStringLiteral("назад 5\r\n")));
}

void DesktopTest::startUpWithAMissingFile() {
    const QString path = Outside(QStringLiteral("нет такого.txt"));
    const auto window = StartUp(QFile::encodeName(path));
    QVERIFY(window->messagePanel()->isVisible());
    QCOMPARE(window->messagePanel()->text(), QStringLiteral("Не могу открыть файл: ") + path);
    QCOMPARE(window->host().EditorText(), QString());
    QCOMPARE(window->dialogs()->files()->currentFile(), NoFileName);
}

void DesktopTest::programDroppedOnTheEditor() {
    const QString a = Outside(QStringLiteral("a.txt")), b = Outside(QStringLiteral("b.txt"));
    QVERIFY(WriteFile(a, "a\r\n"));
    QVERIFY(WriteFile(b, EncodeCp1251(QStringLiteral("б\r\n"))));
    QWidget* editor = w_->editor()->viewport();
    QVERIFY(Drop(editor, {a}));
    QCOMPARE(w_->host().EditorText(), QStringLiteral("a"));
    QCOMPARE(fileNameShown(), ShownOutside(QStringLiteral("a.txt")));

    // With changes the prompt comes first; No drops them and opens the file.
    w_->host().SetEditorText(QStringLiteral("a2"));
    QVERIFY(Drop(editor, {b}));
    QVERIFY(files()->prompt()->isVisible());
    QCOMPARE(files()->pendingFileAction(), FileAction::OpenGiven);
    QCOMPARE(w_->host().EditorText(), QStringLiteral("a2"));
    Release(files()->prompt()->noButton());
    QCOMPARE(w_->host().EditorText(), QStringLiteral("б"));
    QCOMPARE(fileNameShown(), ShownOutside(QStringLiteral("b.txt")));
    QCOMPARE(ReadBytes(a), QByteArray("a\r\n"));
    QVERIFY(!w_->dialogShown());
    QVERIFY(w_->editor()->isEnabled());

    // Yes saves the changes where they belong, then opens the dropped file.
    w_->host().SetEditorText(QStringLiteral("б2"));
    QVERIFY(Drop(editor, {a}));
    Release(files()->prompt()->yesButton());
    QCOMPARE(ReadBytes(b), EncodeCp1251(QStringLiteral("б2\r\n")));
    QCOMPARE(w_->host().EditorText(), QStringLiteral("a"));
    QCOMPARE(fileNameShown(), ShownOutside(QStringLiteral("a.txt")));
}

void DesktopTest::pictureDroppedOnTheLibrary() {
    const QString png = Outside(QStringLiteral("кот.png"));
    QVERIFY(WriteFile(png, PngWithTransparency()));
    LibraryPanel* library = w_->library();
    const QDir pictures(folder_->filePath(QStringLiteral("Картинки")));
    QVERIFY(Drop(library, {png}));
    QVERIFY(Drop(library, {png}));
    // The second copy gets a number; each is a bmp with a black surround.
    for (const QString& name : {QStringLiteral("кот.bmp"), QStringLiteral("кот2.bmp")}) {
        const QImage copy(pictures.filePath(name), "BMP");
        QCOMPARE(copy.size(), QSize(2, 1));
        QCOMPARE(copy.pixel(0, 0), qRgb(255, 0, 0));
        QCOMPARE(copy.pixel(1, 0), qRgb(0, 0, 0));
    }
    QCOMPARE(ReadBytes(png), PngWithTransparency());
    QVERIFY(library->libraryFiles().contains(QStringLiteral("кот2.bmp")));
    QTRY_VERIFY(!library->previewsPending());
    QVERIFY(library->preview(1)->hasImage());
    QCOMPARE(message(), QString());
}

void DesktopTest::backgroundDroppedOnItsTab() {
    // A bmp is copied byte for byte.
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString bmp = Outside(QStringLiteral("небо.bmp"));
    QVERIFY(image.save(bmp, "BMP"));
    w_->library()->BackgroundsTabClicked();
    Release(w_->messagePanel()->okButton());  // the made folder's message
    QVERIFY(Drop(w_->library(), {bmp}));
    QCOMPARE(ReadBytes(folder_->filePath(QStringLiteral("Фоны/небо.bmp"))), ReadBytes(bmp));
    QVERIFY(!QFileInfo::exists(folder_->filePath(QStringLiteral("Картинки/небо.bmp"))));
    QCOMPARE(w_->library()->libraryFiles(), QStringList{QStringLiteral("небо.bmp")});
}

void DesktopTest::notAPictureIsTold() {
    const QString text = Outside(QStringLiteral("кот.png"));
    QVERIFY(WriteFile(text, "вперед 10\r\n"));
    QVERIFY(Drop(w_->library(), {text}));
    QVERIFY(message().startsWith(QStringLiteral("Это не картинка: кот.png")));
    QCOMPARE(QDir(folder_->filePath(QStringLiteral("Картинки"))).entryList(QDir::Files),
             QStringList());
}

ZIGLET_UI_TEST(DesktopTest)
#include "desktop_test.moc"
