// The tool dialogs driven through the workbench window: their places, one at a
// time, the RGB colour boxes and bars, the key-code dialog with and without a
// key, the settings, the sound folder and the help text.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "mouse_release.h"
#include "ui/colour_dialog.h"
#include "ui/colour_row.h"
#include "ui/command_palette.h"
#include "ui/file_dialogs.h"
#include "ui/file_list.h"
#include "ui/graphic_button.h"
#include "ui/graphic_label.h"
#include "ui/help_dialog.h"
#include "ui/help_text.h"
#include "ui/key_code_dialog.h"
#include "ui/main_window.h"
#include "ui/message_panel.h"
#include "ui/program_editor.h"
#include "ui/program_files.h"
#include "ui/settings_dialog.h"
#include "ui/sound_dialog.h"
#include "ui/sound_player.h"
#include "ui/ui_test_main.h"
#include "ui/workbench_dialogs.h"

using namespace ziglet;

namespace {

// The text the message panel shows when a colour box gets a value outside 0 to 255. The refused
// rows of colourBoxesTyped and the 256 in messageAboveADialog are checked against it, including
// its \r\n line break.
const QString RangeMessage =
    QStringLiteral("Значение цвета должно находиться\r\nв пределах от 0 до 255.");

}  // namespace

// Every slot runs against a fresh MainWindow and a fresh temporary program folder made by init and
// deleted by cleanup. Colour values, pending settings and the sound folder therefore never carry
// from one slot into the next.
class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void panelsAtTheirPlaces();
    void oneDialogAtATime();
    void colourBoxesTyped_data();
    void colourBoxesTyped();
    void colourBarsAndOk();
    void messageAboveADialog();
    void keyCodeWithAndWithoutAKey();
    void settingsFontSize();
    void settingsTurboAndCaret();
    void soundFolderAndChoice();
    void soundFolderThatCannotBeMade();
    void helpText();

private:
    WorkbenchDialogs* dialogs() { return w_->dialogs(); }
    WorkbenchHost& host() { return w_->host(); }
    // Returns an empty string while the panel is hidden. Comparing with QString() then means that
    // no message is showing, not merely that the panel's text is empty.
    QString message() {
        return w_->messagePanel()->isVisible() ? w_->messagePanel()->text() : QString();
    }
    // Checks the three effects of closing a dialog together: the panel is hidden, the window's
    // dialog flag is cleared and the editor is enabled again.
    void VerifyClosed(QWidget* panel);

    // Owned by the test. It is created in init and deleted in cleanup after the window.
    QTemporaryDir* folder_ = nullptr;
    MainWindow* w_ = nullptr;
};

void DialogsTest::init() {
    folder_ = new QTemporaryDir;
    w_ = new MainWindow;
    // Points the workbench at the temporary folder, so the sound folder and any files the dialogs
    // make or list live there and go away with it.
    w_->host().setProgramFolder(folder_->path());
    w_->show();
    // The window must be exposed before childAt, key clicks on windowHandle and the geometry
    // checks mean anything.
    QVERIFY(QTest::qWaitForWindowExposed(w_));
}

void DialogsTest::cleanup() {
    // The window is deleted first and then the folder it was pointed at.
    delete w_;
    delete folder_;
}

void DialogsTest::VerifyClosed(QWidget* panel) {
    QVERIFY(!panel->isVisible());
    QVERIFY(!w_->dialogShown());
    QVERIFY(w_->editor()->isEnabled());
}

void DialogsTest::panelsAtTheirPlaces() {
    // Making Звуки beforehand lets the sound dialog open without the missing-folder message.
    // soundFolderAndChoice expects that message, and here it would cover the centre point probed
    // below.
    QDir(folder_->path()).mkdir(QStringLiteral("Звуки"));
    QDir(folder_->path()).mkdir(QStringLiteral("Проекты"));
    // One row per dialog: how to open it, the widget that should appear and the exact rectangle it
    // must occupy in the window.
    struct Case {
        std::function<void()> open;
        QWidget* panel;
        QRect place;
    };
    ProgramFiles* files = dialogs()->files();
    // Settings and colour share one rectangle. The key-code dialog has the same corner and width
    // but less height. The sound, help, open and save dialogs share a taller one that starts
    // higher, and the save-changes prompt has its own. Edit buttons 6 and 7 open settings and help
    // through a mouse release.
    const Case cases[] = {
        {[&] { Release(w_->editButton(6)); }, dialogs()->settings(), {123, 153, 538, 284}},
        {[&] { w_->colourDialogButton()->click(); }, dialogs()->colour(), {123, 153, 538, 284}},
        {[&] { w_->keyCodeButton()->click(); }, dialogs()->keyCode(), {123, 153, 538, 176}},
        {[&] { w_->soundButton()->click(); }, dialogs()->sound(), {123, 87, 538, 468}},
        {[&] { Release(w_->editButton(7)); }, dialogs()->help(), {123, 87, 538, 468}},
        {[&] { files->OpenClick(); }, files->openDialog(), {123, 87, 538, 468}},
        {[&] { files->SaveAsClick(); }, files->saveDialog(), {123, 87, 538, 468}},
        {[&] { files->AskSaveChanges(FileAction::New); }, files->prompt(), {123, 186, 538, 227}},
    };
    for (const Case& c : cases) {
        // Each case opens its panel from the same starting state, because the previous iteration
        // reset it.
        c.open();
        QVERIFY(c.panel->isVisible());
        QCOMPARE(c.panel->geometry(), c.place);
        QVERIFY(w_->dialogShown());
        QVERIFY(!w_->editor()->isEnabled());
        // Above everything: the middle of the window belongs to the panel.
        QWidget* top = w_->childAt(c.place.center());
        QVERIFY(top == c.panel || c.panel->isAncestorOf(top));
        // All three resets are needed. oneDialogAtATime shows that a new dialog is refused while
        // the flag is set, so the next case would otherwise never open.
        c.panel->hide();
        w_->setDialogShown(false);
        w_->UnlockWorkbench();
    }
}

void DialogsTest::oneDialogAtATime() {
    Release(w_->editButton(6));
    QVERIFY(dialogs()->settings()->isVisible());
    // Help and colour are both refused because settings is still flagged as shown.
    Release(w_->editButton(7));
    w_->colourDialogButton()->click();
    QVERIFY(!dialogs()->help()->isVisible());
    QVERIFY(!dialogs()->colour()->isVisible());
    // The palette inserts nothing while a dialog is open, even when unlocked.
    w_->UnlockWorkbench();
    Release(w_->commandPalette()->entry(1));
    QCOMPARE(host().EditorText(), QString());
    // Closing settings clears the flag, after which edit button 7 opens help normally.
    Release(dialogs()->settings()->closeButton());
    VerifyClosed(dialogs()->settings());
    Release(w_->editButton(7));
    QVERIFY(dialogs()->help()->isVisible());
}

void DialogsTest::colourBoxesTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("bar");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("refused");
    // Typed key by key: the box keeps the text while the bar stays where it is.
    QTest::newRow("300") << "300" << 0 << "0" << true;
    // Halves round to even: 12.5 gives 12, the value the bar already has from "12", so the box
    // keeps "12.5". 13.5 gives 14, which differs from 13, so the bar moves and the box is
    // rewritten as "14".
    QTest::newRow("12.5") << "12.5" << 12 << "12.5" << false;
    QTest::newRow("13.5") << "13.5" << 14 << "14" << false;
    // Only the leading number counts: "12ab" sets 12 and keeps the letters. "abc" has no number,
    // so the bar stays at 0 and the text stays as typed. A leading blank is dropped from " 7".
    QTest::newRow("letters after") << "12ab" << 12 << "12ab" << false;
    QTest::newRow("no number") << "abc" << 0 << "abc" << false;
    QTest::newRow("negative") << "-5" << 0 << "0" << true;
    QTest::newRow("255") << "255" << 255 << "255" << false;
    QTest::newRow("blank first") << " 7" << 7 << "7" << false;
}

void DialogsTest::colourBoxesTyped() {
    QFETCH(QString, typed);
    QFETCH(int, bar);
    QFETCH(QString, box);
    QFETCH(bool, refused);
    ColourDialog* colour = dialogs()->colour();
    w_->colourDialogButton()->click();
    // Rows are numbered from 1, so row 2 is green. The swatch is therefore expected as (0, bar,
    // 0), with red and blue still 0 in a fresh window.
    QLineEdit* green = colour->numberBox(2);
    green->selectAll();
    // The box is emptied by key before typing, so the typed text replaces its starting value
    // instead of adding to it.
    QTest::keyClick(green, Qt::Key_Delete);
    QTest::keyClicks(green, typed);
    QCOMPARE(colour->scrollBar(2)->value(), bar);
    QCOMPARE(green->text(), box);
    QCOMPARE(message(), refused ? RangeMessage : QString());
    QCOMPARE(colour->swatch()->palette().color(QPalette::Window), QColor(0, bar, 0));
    // The other rows are untouched.
    QCOMPARE(colour->scrollBar(1)->value(), 0);
    QCOMPARE(colour->numberBox(3)->text(), QStringLiteral("0"));
}

void DialogsTest::colourBarsAndOk() {
    ColourDialog* colour = dialogs()->colour();
    host().SetEditorText(QStringLiteral("вперед 10"));
    host().SetEditorCaret(0);
    w_->colourDialogButton()->click();
    QCOMPARE(colour->swatch()->palette().color(QPalette::Window), QColor(Qt::black));
    const int values[] = {250, 130, 20};
    // Moving the bars directly must update the matching boxes and the swatch without any typing.
    for (int k = 1; k <= 3; ++k) colour->scrollBar(k)->setValue(values[k - 1]);
    QCOMPARE(colour->numberBox(1)->text(), QStringLiteral("250"));
    QCOMPARE(colour->numberBox(3)->text(), QStringLiteral("20"));
    QCOMPARE(colour->swatch()->palette().color(QPalette::Window), QColor(250, 130, 20));
    Release(colour->okButton());
    // OK inserts a whole line at caret 0, before the existing line.
    QCOMPARE(host().EditorText(), QStringLiteral("цвет RGB(250, 130, 20)\r\nвперед 10"));
    // "цвет RGB(250, 130, 20)" is 22 characters and \r\n adds 2, so the caret ends at 24, at the
    // start of the old "вперед 10".
    QCOMPARE(host().EditorCaret(), 24);
    VerifyClosed(colour);
    // The values stay for the next opening; the close button inserts nothing.
    w_->colourDialogButton()->click();
    QCOMPARE(colour->scrollBar(2)->value(), 130);
    Release(colour->closeButton());
    VerifyClosed(colour);
    QCOMPARE(host().EditorText(), QStringLiteral("цвет RGB(250, 130, 20)\r\nвперед 10"));
}

void DialogsTest::messageAboveADialog() {
    ColourDialog* colour = dialogs()->colour();
    w_->colourDialogButton()->click();
    // setText alone triggers the range check, without any key events.
    colour->numberBox(1)->setText(QStringLiteral("256"));
    QCOMPARE(message(), RangeMessage);
    // The test expects the message panel to own this point, above the still-open colour dialog.
    QWidget* top = w_->childAt(400, 300);
    QVERIFY(top && w_->messagePanel()->isAncestorOf(top));
    // Its OK clears the flag and unlocks although the dialog stays, which then works on.
    Release(w_->messagePanel()->okButton());
    QVERIFY(colour->isVisible());
    QVERIFY(!w_->dialogShown());
    QVERIFY(w_->editor()->isEnabled());
    colour->numberBox(1)->setText(QStringLiteral("9"));
    Release(colour->okButton());
    // 256 was refused and reset to 0 before 9 was set. Green and blue are still 0, and the line
    // goes into the empty editor.
    QCOMPARE(host().EditorText(), QStringLiteral("цвет RGB(9, 0, 0)\r\n"));
}

void DialogsTest::keyCodeWithAndWithoutAKey() {
    KeyCodeDialog* key = dialogs()->keyCode();
    host().SetEditorText(QStringLiteral("событие "));
    // The caret sits at the end of "событие ", so an inserted line continues it.
    host().SetEditorCaret(8);
    w_->keyCodeButton()->click();
    QCOMPARE(key->label()->text(), QStringLiteral("Нажмите желаемую клавишу и узнайте ее код."));
    // Without a key, OK inserts nothing.
    Release(key->okButton());
    VerifyClosed(key);
    QCOMPARE(host().EditorText(), QStringLiteral("событие "));

    w_->keyCodeButton()->click();
    // Keys go to the window, not the dialog. The dialog catches them and shows the last key's
    // code, and a later key replaces the earlier one.
    QTest::keyClick(w_->windowHandle(), Qt::Key_A);
    QCOMPARE(key->label()->text(), QStringLiteral("нажата клавиша 65"));
    QTest::keyClick(w_->windowHandle(), Qt::Key_Up);
    QCOMPARE(key->label()->text(), QStringLiteral("нажата клавиша 38"));
    // The key went nowhere else.
    QCOMPARE(host().EditorText(), QStringLiteral("событие "));
    Release(key->okButton());
    // OK inserts the label's text plus \r\n at the caret, giving one complete line.
    QCOMPARE(host().EditorText(), QStringLiteral("событие нажата клавиша 38\r\n"));
    VerifyClosed(key);

    // Each opening starts afresh; the close button inserts nothing.
    w_->keyCodeButton()->click();
    QCOMPARE(key->label()->text(), QStringLiteral("Нажмите желаемую клавишу и узнайте ее код."));
    // Escape is shown as a key code like any other. It does not close the dialog, which is why the
    // close button is needed next.
    QTest::keyClick(w_->windowHandle(), Qt::Key_Escape);
    QCOMPARE(key->label()->text(), QStringLiteral("нажата клавиша 27"));
    Release(key->closeButton());
    VerifyClosed(key);
    QCOMPARE(host().EditorText(), QStringLiteral("событие нажата клавиша 38\r\n"));
    // Closed, it no longer takes keys.
    QTest::keyClick(w_->windowHandle(), Qt::Key_B);
    QCOMPARE(key->label()->text(), QStringLiteral("нажата клавиша 27"));
}

void DialogsTest::settingsFontSize() {
    SettingsDialog* settings = dialogs()->settings();
    const qreal before = w_->editor()->font().pointSizeF();
    // The size is pending until OK. The dialog starts at 10, which matches option 2 being checked
    // when it opens.
    QCOMPARE(settings->pendingFontSize(), 10);
    Release(w_->editButton(6));
    QVERIFY(settings->option(2)->isChecked());
    settings->option(4)->click();
    QCOMPARE(settings->pendingFontSize(), 14);
    // Closing without OK leaves the editor font untouched but keeps the pending choice. The
    // reopened dialog still shows option 4.
    Release(settings->closeButton());
    VerifyClosed(settings);
    QCOMPARE(w_->editor()->font().pointSizeF(), before);
    Release(w_->editButton(6));
    QVERIFY(settings->option(4)->isChecked());
    Release(settings->okButton());
    VerifyClosed(settings);
    QCOMPARE(w_->editor()->font().pointSizeF(), 14.0);
}

void DialogsTest::settingsTurboAndCaret() {
    SettingsDialog* settings = dialogs()->settings();
    QVERIFY(settings->turbo()->isChecked());
    QVERIFY(!host().CaretToEndAfterRun());
    Release(w_->editButton(6));
    // Turbo takes effect at once, without OK.
    settings->turbo()->click();
    QVERIFY(!w_->machine().run.turbo);
    // The caret option applies after close too, as the CaretToEndAfterRun check shows.
    settings->cursorPosition()->click();
    Release(settings->closeButton());
    QVERIFY(!w_->machine().run.turbo);
    QVERIFY(host().CaretToEndAfterRun());

    // After a run the caret goes to the last line (the run leaves the program
    // ending in an empty line).
    host().SetEditorText(QStringLiteral("вперед 10\r\nнаправо 90"));
    host().SetEditorCaret(0);
    bool ran = false;
    // The timer fires while the run is in progress. It records that a run was going and presses
    // Escape to stop it, and QTRY then waits for the run to end.
    QTimer::singleShot(400, w_, [&] {
        ran = w_->machine().run.running;
        QTest::keyClick(w_->windowHandle(), Qt::Key_Escape);
    });
    w_->RequestRun();
    QTRY_VERIFY(ran);
    QTRY_VERIFY(!w_->machine().run.running);
    QCOMPARE(host().EditorText(), QStringLiteral("вперед 10\r\nнаправо 90\r\n"));
    // The text is 9 + 2 + 10 + 2 = 23 characters, so the caret lands at the very end, on the empty
    // last line.
    QCOMPARE(host().EditorCaret(), 23);
}

void DialogsTest::soundFolderAndChoice() {
    SoundDialog* sound = dialogs()->sound();
    w_->soundButton()->click();
    // With no Звуки folder, opening the dialog creates one, says so and still shows the dialog.
    QCOMPARE(message(), QStringLiteral("Папка Звуки не обнаружена и создана заново.\r\n"
                                       "Положите в нее файлы звуков в формате wav."));
    QVERIFY(QFileInfo(folder_->path() + QStringLiteral("/Звуки")).isDir());
    QVERIFY(sound->isVisible());
    // Listing happens in the background. QTRY waits until it finishes before the count is read.
    QTRY_VERIFY(!sound->list()->listing());
    QCOMPARE(sound->list()->count(), 0);
    // With nothing chosen, the test plays nothing and OK inserts nothing.
    sound->testButton()->click();
    Release(sound->okButton());
    VerifyClosed(sound);
    QCOMPARE(host().EditorText(), QString());
    // The message panel from the folder creation is still up and is dismissed separately.
    Release(w_->messagePanel()->okButton());

    // The folder is found whatever the case of its name; files sorted by name
    // regardless of case.
    QDir(folder_->path()).rename(QStringLiteral("Звуки"), QStringLiteral("звуки"));
    for (const char* name : {"Бум.wav", "ау.wav", "бах.wav"}) {
        QFile file(folder_->path() + QStringLiteral("/звуки/") + QString::fromUtf8(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    w_->soundButton()->click();
    QCOMPARE(message(), QString());
    QTRY_VERIFY(!sound->list()->listing());
    QStringList shown;
    for (int i = 0; i < sound->list()->count(); ++i) shown << sound->list()->item(i)->text();
    // The names sort regardless of case: "Бум" comes after "бах" even though its capital would
    // sort first by code.
    QCOMPARE(shown, (QStringList{"ау.wav", "бах.wav", "Бум.wav"}));
    sound->list()->Select(QStringLiteral("бах.wav"));
    // Without a sound device the test button says so instead of staying silent;
    // with one, a file that cannot be played only gives the alert sound.
    host().soundPlayer().SetOutputCheck([] { return false; });
    sound->testButton()->click();
    QCOMPARE(message(), QStringLiteral("Звук не слышно: на компьютере нет устройства для звука.\r\n"
                                       "Подключите колонки или наушники."));
    Release(w_->messagePanel()->okButton());
    host().soundPlayer().SetOutputCheck([] { return true; });
    // The file is empty, so it cannot be played. With a device present, no message appears.
    sound->testButton()->click();
    QCOMPARE(message(), QString());
    Release(sound->okButton());
    // OK inserts only the file name and a line break.
    QCOMPARE(host().EditorText(), QStringLiteral("бах.wav\r\n"));
    VerifyClosed(sound);
    // A double click inserts as OK does.
    w_->soundButton()->click();
    // Select reports whether it found the name. QTRY retries while the list is still being filled.
    QTRY_VERIFY(sound->list()->Select(QStringLiteral("Бум.wav")));
    // Emits the signal directly rather than simulating mouse clicks on an item.
    emit sound->list()->itemDoubleClicked(sound->list()->currentItem());
    QCOMPARE(host().EditorText(), QStringLiteral("бах.wav\r\nБум.wav\r\n"));
    VerifyClosed(sound);
}

void DialogsTest::soundFolderThatCannotBeMade() {
    // A file stands where the folder should be: the message never says it was made.
    QFile file(folder_->path() + QStringLiteral("/Звуки"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    w_->soundButton()->click();
    // The message names the program folder itself, followed by a full stop.
    QCOMPARE(message(), QStringLiteral("Не могу создать папку Звуки.\r\nПроверьте, можно ли "
                                       "записывать в папку ") +
                            folder_->path() + QStringLiteral("."));
    // Listing still finishes, and with no folder there is nothing to show.
    QTRY_VERIFY(!dialogs()->sound()->list()->listing());
    QCOMPARE(dialogs()->sound()->list()->count(), 0);
}

void DialogsTest::helpText() {
    const QString text = HelpText();
    // The help text uses \r\n line breaks throughout and opens with a heading and then the first
    // command.
    QVERIFY(
        text.startsWith(QStringLiteral("     КРАТКАЯ СПРАВКА ПО КОМАНДАМ\r\n\r\nВПЕРЕД\r\n"
                                       "     Команда.\r\n")));
    QVERIFY(text.endsWith(
        QStringLiteral("\r\n\r\nСПРЯТАТЬ\r\n     Команда.\r\n     Прячет черепаху.\r\n"
                       "     Пример:\r\n           спрятать черепаху\r\n"
                       "\r\nПолный справочник с примерами — F1 на команде.\r\n")));
    // Blocks indent their inner lines by three more blanks; ПЕРЕМЕННАЯ's examples by ten.
    const char16_t* pieces[] = {
        u"\r\nЦВЕТ\r\n     Команда.\r\n     Задает цвет пера черепахи.\r\n     Примеры:\r\n"
        u"           цвет 14\r\n           цвет RGB(250, 130, 20)\r\n\r\n",
        u"     Пример1:\r\n           повторить 4 {\r\n              вперед 100\r\n"
        u"              направо 90\r\n           }\r\n     Пример2:\r\n"
        u"           повторить 15\r\n           {вперед 100\r\n           направо 137}\r\n",
        u"\r\nЕСЛИ\r\n     Условие.\r\n     Пример1:\r\n",
        u"\r\nИНАЧЕ\r\n     В операторе условия",
        u"           иначе\r\n              направо 30\r\n              назад 50\r\n"
        u"           конец условия\r\n",
        u"     Пример:\r\n           метка1:\r\n              вперед 3\r\n",
        u"\r\nФОН\r\n     Задает фону имя файла из папки \"Фоны\".\r\n",
        u"     Примеры:\r\n          переменная x\r\n          переменная бум\r\n",
        u"           событие нажата клавиша 38\r\n              вперед 10\r\n"
        u"           конец события\r\n",
    };
    // Each piece must appear verbatim, with its exact indentation and line breaks.
    for (const char16_t* piece : pieces) QVERIFY2(text.contains(QString::fromUtf16(piece)), "");
    // Keywords in order; descriptions in lines of at most fifty characters.
    qsizetype at = 0;
    for (const char* keyword :
         {"ВПЕРЕД", "НАЗАД", "НАЛЕВО", "НАПРАВО", "МЕСТО", "ДОМОЙ", "ПОДНЯТЬ ПЕРО", "ОПУСТИТЬ ПЕРО",
          "ЦВЕТ", "ПЕРО", "ПОВТОРИТЬ", "ЕСЛИ", "ИНАЧЕ", "ПЕРЕЙТИ К", "ФОН", "ОЧИСТИТЬ ФОН",
          "ПЕРЕМЕННАЯ", "СОБЫТИЕ", "СПРЯТАТЬ"}) {
        // Each search starts where the previous keyword was found, so the headings must appear in
        // this order. Each heading must have a blank line before it and a line break after it. at
        // > 0 also fails for a heading at the very start.
        at = text.indexOf(
            QStringLiteral("\r\n\r\n") + QString::fromUtf8(keyword) + QStringLiteral("\r\n"), at);
        QVERIFY2(at > 0, keyword);
    }
    for (const QString& line : text.split(QStringLiteral("\r\n")))
        QVERIFY2(line.size() <= 5 + 50, qPrintable(line));

    HelpDialog* help = dialogs()->help();
    Release(w_->editButton(7));
    // The dialog shows the same text with \r removed, since the text box uses bare \n.
    QCOMPARE(help->text()->toPlainText(), QString(text).remove(u'\r'));
    QVERIFY(help->text()->isReadOnly());
    Release(help->okButton());
    VerifyClosed(help);
}

ZIGLET_UI_TEST(DialogsTest)
#include "dialogs_test.moc"
