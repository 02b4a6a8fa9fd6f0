// The workbench's modal sessions: a session ends once however it ends, and
// every dialog of the window leaves the workbench unlocked whichever way it
// closes (cancelled, refused with a message, or carried out).
#include "ui/workbench_session.h"

#include <QFile>
#include <QLineEdit>
#include <QtTest>
#include <functional>

#include "mouse_release.h"
#include "test_window.h"
#include "ui/colour_dialog.h"
#include "ui/dialog_panel.h"
#include "ui/file_dialogs.h"
#include "ui/graphic_button.h"
#include "ui/help_dialog.h"
#include "ui/key_code_dialog.h"
#include "ui/library_panel.h"
#include "ui/main_window.h"
#include "ui/message_panel.h"
#include "ui/program_editor.h"
#include "ui/program_files.h"
#include "ui/run_button.h"
#include "ui/settings_dialog.h"
#include "ui/sound_dialog.h"
#include "ui/ui_test_main.h"
#include "ui/workbench_dialogs.h"

using namespace ziglet;

namespace {

// Writes what a session asks of the lock: M marks, m clears the mark, L locks,
// U unlocks.
class RecordingLock : public WorkbenchLock {
public:
    // The record of this lock's hooks in call order; comparing the whole string checks both which
    // hooks ran and how often.
    QString calls;
    // Answers with the flag last stored by setDialogShown and appends nothing, so reading the mark
    // leaves no letter in calls.
    bool dialogShown() const override { return shown_; }
    void UnlockWorkbench() override { calls += u'U'; }

private:
    // LockWorkbench and setDialogShown are private here, so they are reached only through the
    // WorkbenchLock interface.
    void LockWorkbench() override { calls += u'L'; }
    // Stores the flag that dialogShown reports and records M for true, m for false, so both
    // marking and clearing show in the trace.
    void setDialogShown(bool shown) override {
        shown_ = shown;
        calls += shown ? u'M' : u'm';
    }
    // Starts false: a fresh lock reports no dialog shown.
    bool shown_ = false;
};

}  // namespace

// QtTest calls init before and cleanup after each test slot, so each slot works on a freshly built
// window.
class WorkbenchSessionTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void endsOnceHoweverItEnds();
    void everyDialogBranchUnlocks();

private:
    ProgramFiles* files() { return w_->dialogs()->files(); }
    void VerifyUnlocked(const char* branch);

    // test_ owns the window and w_ points at its window member, so w_ dangles once cleanup deletes
    // test_, until the next init sets both again.
    TestWindow* test_ = nullptr;
    MainWindow* w_ = nullptr;
};

void WorkbenchSessionTest::init() {
    test_ = new TestWindow;
    w_ = &test_->window;
    // Fails init, and so the slot, if the window is never exposed; the clicks and visibility
    // checks below need a shown window.
    QVERIFY(QTest::qWaitForWindowExposed(w_));
}

void WorkbenchSessionTest::cleanup() {
    delete test_;
}

// Each case drives sessions on one lock and gives the letters expected once every session in it is
// gone. A start gives ML and an end gives mU, so each trace shows how many ends a way of ending
// produces.
void WorkbenchSessionTest::endsOnceHoweverItEnds() {
    struct Case {
        const char* name;
        std::function<void(RecordingLock&)> run;  // its sessions go at its end
        QString calls;
    };
    const Case cases[] = {
        {"destroyed", [](RecordingLock& l) { WorkbenchSession s(l); }, "MLmU"},
        {"ended early, then destroyed",
         [](RecordingLock& l) {
             WorkbenchSession s(l);
             // The second End finds the session already ended and adds nothing, and neither does
             // the destructor, so the trace matches plain destruction.
             s.End();
             s.End();
         },
         "MLmU"},
        {"moved from",
         [](RecordingLock& l) {
             WorkbenchSession s(l);
             WorkbenchSession t(std::move(s));
             // s is moved from: End on it records nothing, and the single mU comes when t is
             // destroyed.
             s.End();
         },
         "MLmU"},
        {"moved over a running one, which ends first",
         [](RecordingLock& l) {
             WorkbenchSession s(l);
             WorkbenchSession t(l);
             // Assigning over a running s ends s's own session first, so mU appears at once, as
             // the next line checks; the last mU comes from destroying s, which now holds t's
             // session.
             s = std::move(t);
             QCOMPARE(l.calls, QStringLiteral("MLMLmU"));
         },
         "MLMLmUmU"},
        {"started again while running",
         [](RecordingLock& l) {
             WorkbenchSession s;
             // As the expected trace shows, the second Start marks and locks again with no end in
             // between, and destruction ends once.
             s.Start(l);
             s.Start(l);
         },
         "MLMLmU"},
        {"ended leaving the lock",
         [](RecordingLock& l) {
             WorkbenchSession s(l);
             // EndLocked clears the mark but leaves the workbench locked, giving m without U; the
             // later End and the destructor add nothing.
             s.EndLocked();
             s.End();
         },
         "MLm"},
        {"taken over by a running one",
         [](RecordingLock& l) {
             WorkbenchSession s(l);
             WorkbenchSession t(l);
             // After TakeOver the two sessions give a single mU between them: neither t's End nor
             // either destructor ends again.
             s.TakeOver(t);
             t.End();
         },
         "MLMLmU"},
        {"carried on by an idle one, marked again",
         [](RecordingLock& l) {
             WorkbenchSession s;
             WorkbenchSession t(l);
             // s was idle; t's End adds nothing after the takeover, Mark then gives a lone M
             // without L, and the only end, mU, comes from destruction.
             s.TakeOver(t);
             t.End();
             s.Mark();
         },
         "MLMmU"},
        {"none",
         [](RecordingLock&) {
             WorkbenchSession s;
             // An idle session records nothing for Mark, End or destruction.
             s.Mark();
             s.End();
         },
         ""},
    };
    for (const Case& c : cases) {
        // A fresh lock per case keeps each trace separate; run returns only after its sessions are
        // destroyed, so calls is complete when compared.
        RecordingLock lock;
        c.run(lock);
        QVERIFY2(lock.calls == c.calls, c.name);
    }
}

// Runs after a case's close step; every check names the branch, so a failure says which dialog
// path left the workbench locked.
void WorkbenchSessionTest::VerifyUnlocked(const char* branch) {
    // A message the branch left is read first; its OK is the way out.
    if (w_->messagePanel()->isVisible()) Release(w_->messagePanel()->okButton());
    // children() lists only the window's direct children, so only dialog panels parented straight
    // to it are checked for being hidden.
    for (QObject* child : w_->children())
        if (auto* panel = qobject_cast<DialogPanel*>(child)) QVERIFY2(!panel->isVisible(), branch);
    // Besides the mark, the editor, the library's pictures tab and the run button's normal control
    // must all be enabled again.
    QVERIFY2(!w_->dialogShown(), branch);
    QVERIFY2(w_->editor()->isEnabled(), branch);
    QVERIFY2(w_->library()->picturesTab()->isEnabled(), branch);
    QVERIFY2(w_->runButton()->normal()->isEnabled(), branch);
}

void WorkbenchSessionTest::everyDialogBranchUnlocks() {
    // Makes two folders under the test folder, then writes a program file into ProjectsFolder();
    // the cases that open an existing file name it.
    QDir(test_->folder.path()).mkdir(QStringLiteral("Звуки"));
    QDir(test_->folder.path()).mkdir(QStringLiteral("Проекты"));
    QFile program(files()->ProjectsFolder() + QStringLiteral("/есть.txt"));
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.write("вперед 10\r\n");
    program.close();

    WorkbenchDialogs* d = w_->dialogs();
    FileDialogPanel* open = files()->openDialog();
    FileDialogPanel* save = files()->saveDialog();
    QuestionPanel* prompt = files()->prompt();
    // Types a name into a file dialog and presses its OK; an empty name drives the dialogs'
    // no-name branch.
    const auto typeName = [](FileDialogPanel* panel, const QString& name) {
        panel->nameBox()->setText(name);
        Release(panel->okButton());
    };
    // A change every time, so that the program always has changes to save.
    const auto edit = [this] {
        w_->host().SetEditorText(w_->host().EditorText() + QStringLiteral("вперед 20\r\n"));
    };
    // Edits, then asks for a new program; with unsaved changes this brings up the save-changes
    // prompt whose buttons the cases press.
    const auto editThenNew = [&] {
        edit();
        files()->NewClick();
    };
    // opens and release turn a dialog or a button into a step, so the case table below stays plain
    // data.
    const auto opens = [](ToolDialog* tool) { return [tool] { tool->OpenTool(); }; };
    const auto release = [](QWidget* button) { return [button] { Release(button); }; };
    struct Case {
        const char* branch;
        std::function<void()> open;
        std::function<void()> close;
    };
    // Each case has an open step, which must leave a dialog shown and the editor disabled, and a
    // close step that takes one way out; VerifyUnlocked then checks the workbench.
    const Case cases[] = {
        {"settings, closed", opens(d->settings()), release(d->settings()->closeButton())},
        {"settings, OK", opens(d->settings()), release(d->settings()->okButton())},
        {"colour, closed", opens(d->colour()), release(d->colour()->closeButton())},
        {"colour, a value refused, then OK", opens(d->colour()),
         [&] {
             // The value is refused with a message, whose OK is pressed before the dialog's own
             // OK.
             d->colour()->numberBox(1)->setText(QStringLiteral("300"));
             Release(w_->messagePanel()->okButton());
             Release(d->colour()->okButton());
         }},
        {"key code, closed", opens(d->keyCode()), release(d->keyCode()->closeButton())},
        {"key code, OK", opens(d->keyCode()), release(d->keyCode()->okButton())},
        {"sound, closed", opens(d->sound()), release(d->sound()->closeButton())},
        {"sound, OK", opens(d->sound()), release(d->sound()->okButton())},
        {"help, OK", opens(d->help()), release(d->help()->okButton())},
        {"open, closed", [&] { files()->OpenClick(); }, release(open->closeButton())},
        {"open, no name", [&] { files()->OpenClick(); }, [&] { typeName(open, QString()); }},
        {"open, a missing file", [&] { files()->OpenClick(); },
         [&] { typeName(open, QStringLiteral("нет.txt")); }},
        {"open, a file", [&] { files()->OpenClick(); },
         [&] { typeName(open, QStringLiteral("есть.txt")); }},
        {"save, closed", [&] { files()->SaveAsClick(); }, release(save->closeButton())},
        {"save, no name", [&] { files()->SaveAsClick(); }, [&] { typeName(save, QString()); }},
        {"save, a name", [&] { files()->SaveAsClick(); },
         [&] { typeName(save, QStringLiteral("новая.txt")); }},
        {"save changes, closed", editThenNew, release(prompt->closeButton())},
        {"save changes, no", editThenNew, release(prompt->noButton())},
        {"save changes to a file, yes",
         [&] {
             // Giving the program a file first lets the prompt's yes save to it, unlike the later
             // case where yes leads to the save dialog.
             files()->SaveProgramFile(files()->ProjectsFolder() + QStringLiteral("/да.txt"));
             editThenNew();
         },
         release(prompt->yesButton())},
        {"save changes, no, then the open dialog closed",
         [&] {
             edit();
             files()->OpenClick();
         },
         [&] {
             // No skips saving and goes on to the open dialog, which must still hold the lock
             // until it is closed.
             Release(prompt->noButton());
             QVERIFY(open->isVisible());
             QVERIFY(!w_->editor()->isEnabled());
             Release(open->closeButton());
         }},
        {"save changes with no file, yes, then saved and opened",
         [&] {
             // New leaves the program without a file, so the prompt's yes first asks for a name in
             // the save dialog and only then shows the open dialog.
             files()->NewClick();
             edit();
             files()->OpenClick();
         },
         [&] {
             Release(prompt->yesButton());
             typeName(save, QStringLiteral("ещё.txt"));
             QVERIFY(open->isVisible());
             QVERIFY(!w_->editor()->isEnabled());
             typeName(open, QStringLiteral("есть.txt"));
         }},
        {"a message", [&] { w_->ShowMessage(QStringLiteral("Сообщение")); }, [] {}},
    };
    for (const Case& c : cases) {
        // Text that a dialog before typed would bring the save-changes prompt first.
        w_->setTextModified(false);
        c.open();
        // The lock is checked right after opening, before any close step runs.
        QVERIFY2(w_->dialogShown(), c.branch);
        QVERIFY2(!w_->editor()->isEnabled(), c.branch);
        c.close();
        VerifyUnlocked(c.branch);
        // A failed QVERIFY2 inside VerifyUnlocked returns only from that helper, so the loop stops
        // here instead of opening more dialogs on a window left in a failed state.
        if (QTest::currentTestFailed()) return;
    }
}

ZIGLET_UI_TEST(WorkbenchSessionTest)
#include "workbench_session_test.moc"
