/*
 * Carries out New, Open, Save and Save As for the program in the editor, using three panels: open,
 * save, and a save-changes question shown below the message panel. A command that would drop
 * modified text records a FileAction in pending_ and shows the question. Yes, No or a finished
 * save then carries that action out, and a failed or cancelled step sets pending_ back to None.
 * WorkbenchSession objects are started when a panel locks the workbench, and TakeOver passes a
 * session from one panel to the next. The current file is kept both as a Qt path and as native
 * bytes, so names Qt's text cannot hold are still read and written.
 */
#include "ui/program_files.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSaveFile>

#include "core/editor_lines.h"
#include "core/text.h"
#include "platform/codepage.h"
#include "platform/native_path.h"
#include "platform/program_file.h"
#include "ui/banner.h"
#include "ui/file_dialogs.h"
#include "ui/file_list.h"
#include "ui/graphic_button.h"
#include "ui/graphic_label.h"
#include "ui/message_panel.h"
#include "ui/panel_window.h"
#include "ui/program_editor.h"
#include "ui/tool_dialog.h"

namespace ziglet {

namespace {

const QString ProjectsFolderName = QStringLiteral("Проекты");
const QString Untitled = QStringLiteral("Без имени.txt");
const QString NoName = QStringLiteral("Имя файла не задано.");

// The part of a path behind its last separator.
QString FileNameOf(const QString& path) {
    // With no "/", lastIndexOf gives -1 and the whole path is returned; a path ending in "/" gives
    // an empty name.
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// The hourglass while a file is read.
class WaitCursor {
public:
    // The cursor is restored when the object leaves its scope, early returns included.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

}  // namespace

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
// leaves the old file in place.
bool WriteFileSafely(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) {
        // After cancelWriting, commit finishes the cancelled write without replacing the target.
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

// A negative index means every character can be encoded, and no warning is given; otherwise the
// message names the line of the first one that cannot.
QString LostCharactersWarning(const QString& editorText) {
    const qsizetype lost = FirstUnencodable(editorText);
    if (lost < 0) return QString();
    const int line = EditorLineOfOffset(editorText, int(lost));
    return QStringLiteral(
               "В строке %1 есть знаки, которые нельзя сохранить в файле.\r\n"
               "Вместо них в файл будет записан знак \"?\".")
        .arg(line);
}

ProgramFiles::ProgramFiles(PanelWindow& window, Banner* banner)
    : QObject(window.widget()),
      window_(window),
      banner_(banner),
      open_(new FileDialogPanel(window.widget(), QStringLiteral("Открытие файла"))),
      save_(new FileDialogPanel(window.widget(), QStringLiteral("Сохранение файла"))),
      prompt_(new QuestionPanel(window.widget())) {
    // Index i matches the banner's fileCommand(i): New, Open, Save, Save As.
    const std::array<std::function<void()>, 4> commands = {
        [this] { NewClick(); }, [this] { OpenClick(); }, [this] { SaveClick(); },
        [this] { SaveAsClick(); }};
    // A release over the caption's text counts as a release over the command.
    for (int i = 0; i < 4; ++i) {
        connect(banner->fileCommand(i), &GraphicLabel::MouseUp, this, commands[i]);
        connect(banner->fileCommand(i), &GraphicLabel::LabelMouseUp, this, commands[i]);
    }
    banner->fileName()->setText(currentFile_);

    // The OK buttons unlock the workbench once more after their confirmation.
    connect(open_, &FileDialogPanel::Confirmed, this, &ProgramFiles::ConfirmOpen);
    connect(open_->okButton(), &GraphicButton::MouseUp, this, [this] {
        ConfirmOpen();
        window_.UnlockWorkbench();
    });
    connect(open_->closeButton(), &GraphicButton::MouseUp, this,
            [this] { CloseFileDialog(open_, openSession_); });
    connect(save_, &FileDialogPanel::Confirmed, this, &ProgramFiles::ConfirmSave);
    connect(save_->okButton(), &GraphicButton::MouseUp, this, [this] {
        ConfirmSave();
        // While an open panel is up, the save was brought up by it, and the workbench stays locked
        // for it.
        if (!open_->isVisible()) window_.UnlockWorkbench();
    });
    connect(save_->closeButton(), &GraphicButton::MouseUp, this,
            [this] { CloseFileDialog(save_, saveSession_); });
    connect(prompt_->yesButton(), &GraphicButton::MouseUp, this, [this] { Yes(); });
    connect(prompt_->noButton(), &GraphicButton::MouseUp, this, [this] { No(); });
    connect(prompt_->closeButton(), &GraphicButton::MouseUp, this, [this] { ClosePrompt(); });
}

// --- the folder and the banner ------------------------------------------------

QString ProgramFiles::ProjectsFolder() const {
    return FolderBeside(window_, ProjectsFolderName);
}

bool ProgramFiles::EnsureProjectsFolder() {
    return EnsureFolder(window_, ProjectsFolderName,
                        QStringLiteral("Папка Проекты не обнаружена и создана заново.\r\n"
                                       "Эта папка используется для сохранения ваших программ."));
}

// An empty nativePath means the native name is the Qt path encoded for the file system.
void ProgramFiles::SetCurrentFile(const QString& path, const QString& shownName,
                                  const QByteArray& nativePath) {
    currentFile_ = path;
    currentNative_ = nativePath.isEmpty() ? QFile::encodeName(path) : nativePath;
    // A file elsewhere than Проекты names its folder too, so that two files of
    // one name are told apart; the window's caption says the same.
    QString shown = shownName;
    if (path != NoFileName) {
        const QFileInfo folder(QFileInfo(path).absolutePath());
        // canonicalFilePath resolves links and "..", so the same folder reached two ways compares
        // equal. "a.txt" in Проекты shows as "a.txt"; in a folder "x" elsewhere it shows as
        // "x/a.txt".
        if (folder.canonicalFilePath() != QFileInfo(ProjectsFolder()).canonicalFilePath())
            shown = folder.fileName() + u'/' + shownName;
    }
    banner_->fileName()->setText(shown);
    // With no file, the caption is WindowCaption alone.
    window_.widget()->setWindowTitle(
        path == NoFileName ? WindowCaption : shown + QStringLiteral(" —") + WindowCaption);
}

// The banner holds the shown name, folder prefix included, so the question and ConfirmSave read it
// from there.
QString ProgramFiles::ShownName() const {
    return banner_->fileName()->text();
}

void ProgramFiles::LoadIntoEditor(const QString& text) {
    window_.host().SetEditorText(text);
}

// No file, an empty editor, nothing to undo. Clearing is an edit: an editor
// that held text is modified afterwards.
void ProgramFiles::ClearProgram() {
    SetCurrentFile(NoFileName, NoFileName);
    LoadIntoEditor(QString());
    window_.ResetUndo();
    // std::exchange empties afterNew_ before the callback runs, so it runs once even if it starts
    // another New.
    if (const auto then = std::exchange(afterNew_, {})) then();
}

void ProgramFiles::CloseWindow() {
    // The flag is cleared first, so CloseRequested, if asked during the close, lets it through
    // without a question.
    window_.setTextModified(false);
    window_.widget()->close();
}

// --- new ------------------------------------------------------------------------

void ProgramFiles::NewClick(std::function<void()> then) {
    // Ignored while any panel is shown; the same holds for Open, Save and Save As.
    if (window_.dialogShown()) return;
    // Only a New starts a clearing, so a New cancelled at its prompt leaves
    // nothing waiting for a later one.
    afterNew_ = std::move(then);
    if (window_.textModified()) {
        AskSaveChanges(FileAction::New);
        return;
    }
    ClearProgram();
    window_.FocusEditorIfEnabled();
    pending_ = FileAction::None;
}

// --- open -----------------------------------------------------------------------

void ProgramFiles::OpenClick() {
    if (window_.dialogShown()) return;
    if (window_.textModified()) {
        AskSaveChanges(FileAction::Open);
        return;
    }
    ShowOpenDialog(true);
}

// lock is false when the question's session has already been handed to openSession_ by TakeOver.
void ProgramFiles::ShowOpenDialog(bool lock) {
    openSession_.Mark();
    EnsureProjectsFolder();
    open_->list()->ShowFolder(ProjectsFolder());
    open_->nameBox()->clear();
    if (lock) openSession_.Start(window_);
    ShowBelowMessage(open_, window_.messagePanel());
    open_->setFocus();
}

void ProgramFiles::ConfirmOpen() {
    OpenProgramFile();
    open_->hide();
    openSession_.End();
    // A failed open drops the action that waited for it as well.
    pending_ = FileAction::None;
}

// A blank name or a failed load hides the panel here. After a successful load the panel is left
// for ConfirmOpen to hide.
void ProgramFiles::OpenProgramFile() {
    const QString name = open_->nameBox()->text();
    const QString path = open_->list()->folder() + u'/' + name;
    if (TrimBlanks(name).isEmpty()) {
        open_->hide();
        window_.ShowMessage(NoName);
        return;
    }
    if (!LoadProgramFile(path, name)) open_->hide();
}

// An empty reached path counts as Missing without touching the disk.
bool ProgramFiles::LoadProgramFile(const QString& path, const QString& shownName,
                                   const QByteArray& nativePath) {
    // A name that Qt's text cannot hold is read through a descriptor's name.
    const QString reached = nativePath.isEmpty() ? path : QtPathOf(nativePath);
    QString text;
    ReadResult result = ReadResult::Missing;
    if (!reached.isEmpty()) {
        WaitCursor hourglass;
        result = ReadProgramFile(reached, text);
    }
    if (result == ReadResult::TooLarge) {
        window_.ShowMessage(QStringLiteral("Файл слишком велик для открытия."));
        return false;
    }
    if (result != ReadResult::Ok) {
        window_.ShowMessage(QStringLiteral("Не могу открыть файл: ") + path);
        return false;
    }
    LoadIntoEditor(text);
    SetCurrentFile(path, shownName, nativePath);
    // Opened gets the text read back from the editor, not the file's text as read.
    emit Opened(window_.host().EditorText());
    // Undo is reset after the load, so the load itself cannot be undone, and the modified flag is
    // cleared after it because loading is an edit.
    window_.ResetUndo();
    window_.setTextModified(false);
    pending_ = FileAction::None;
    window_.UnlockWorkbench();
    window_.host().SetEditorCaret(0);
    window_.FocusEditorIfEnabled();
    return true;
}

bool ProgramFiles::LoadProgramFile(const QByteArray& nativePath) {
    // The shown name is the last part of the readable path.
    const QString path = ReadablePathOf(nativePath);
    return LoadProgramFile(path, FileNameOf(path), nativePath);
}

void ProgramFiles::OpenGivenFile(const QString& path) {
    OpenGivenFile(QFile::encodeName(path));
}

void ProgramFiles::OpenGivenFile(const QByteArray& nativePath) {
    if (window_.dialogShown()) return;
    // The bytes are kept so that Yes or No can load them after the question.
    given_ = nativePath;
    if (window_.textModified()) {
        AskSaveChanges(FileAction::OpenGiven);
        return;
    }
    LoadProgramFile(nativePath);
}

void ProgramFiles::CloseFileDialog(FileDialogPanel* panel, WorkbenchSession& session) {
    panel->hide();
    pending_ = FileAction::None;
    session.End();
}

// --- save -----------------------------------------------------------------------

void ProgramFiles::SaveClick() {
    if (window_.dialogShown()) return;
    // With a current file, Save writes in place unless the path is blank; with none, it opens the
    // save panel with the untitled name.
    if (currentFile_ != NoFileName) {
        if (!TrimBlanks(currentFile_).isEmpty()) SaveTo(currentFile_, currentNative_);
        return;
    }
    ShowSaveDialog(Untitled);
}

void ProgramFiles::SaveAsClick() {
    if (window_.dialogShown()) return;
    // Only the bare name is suggested; the panel always shows the Проекты folder.
    ShowSaveDialog(currentFile_ != NoFileName ? FileNameOf(currentFile_) : Untitled);
}

void ProgramFiles::ShowSaveDialog(const QString& name) {
    EnsureProjectsFolder();
    save_->list()->ShowFolder(ProjectsFolder());
    save_->nameBox()->setText(name);
    saveSession_.Start(window_);
    ShowBelowMessage(save_, window_.messagePanel());
    save_->setFocus();
}

void ProgramFiles::ConfirmSave() {
    QString n = save_->nameBox()->text();
    const QString t = TrimBlanks(n);
    if (t.isEmpty()) {
        save_->hide();
        window_.ShowMessage(NoName);
        pending_ = FileAction::None;
    } else {
        // Saving again under the name shown in the banner keeps it exactly as typed.
        if (t != TrimBlanks(ShownName()) && !t.endsWith(QStringLiteral(".txt")))
            n += t.endsWith(u'.') ? QStringLiteral("txt") : QStringLiteral(".txt");
        SaveProgramFile(save_->list()->folder() + u'/' + TrimBlanks(n));
    }
    FinishSaveDialog();
}

// The save dialog goes. An open dialog that the save brought up stays in
// charge: it carries the session on, and the workbench stays locked.
void ProgramFiles::FinishSaveDialog() {
    save_->hide();
    if (open_->isVisible()) {
        openSession_.TakeOver(saveSession_);
        return;
    }
    saveSession_.End();
}

bool ProgramFiles::SaveProgramFile(const QString& path) {
    return SaveTo(path, QFile::encodeName(path));
}

bool ProgramFiles::SaveTo(const QString& path, const QByteArray& nativePath) {
    // The editor text is CR LF text, so the warning's line comes from the same text that is
    // encoded.
    const QString text = window_.host().EditorText();
    const QByteArray bytes = EncodeProgramText(text);
    // A file that Open would refuse is never written; the text stays in the editor.
    if (bytes.size() > ProgramFileLimit) {
        window_.FocusEditorIfEnabled();
        save_->hide();
        window_.ShowMessage(ProgramTooLongToSave);
        pending_ = FileAction::None;
        return false;
    }
    // Warned before the save, so that the message is there whatever follows.
    const QString warning = LostCharactersWarning(text);
    if (!warning.isEmpty()) window_.ShowMessage(warning);
    // A name that Qt's text cannot hold is written by its bytes.
    const bool written = QFile::encodeName(path) == nativePath ? WriteFileSafely(path, bytes)
                                                               : ReplaceFileAt(nativePath, bytes);
    window_.FocusEditorIfEnabled();
    if (!written) {
        save_->hide();
        window_.ShowMessage(QStringLiteral("Не могу сохранить файл: ") + path);
        pending_ = FileAction::None;
        return false;
    }
    // Only a written file becomes the current one, with its bare name shown.
    SetCurrentFile(path, FileNameOf(path), nativePath);
    window_.setTextModified(false);
    emit Saved(text);
    // The action that waited for this save runs now. For Open, the open panel starts a new lock of
    // its own.
    switch (pending_) {
        case FileAction::New:
            ClearProgram();
            window_.UnlockWorkbench();
            window_.FocusEditorIfEnabled();
            break;
        case FileAction::Open:
            ShowOpenDialog(true);
            break;
        case FileAction::OpenGiven:
            LoadProgramFile(given_);
            break;
        case FileAction::Close:
            // The window stays when characters were lost, so that the warning is read.
            if (warning.isEmpty()) CloseWindow();
            break;
        case FileAction::None:
            break;
    }
    // The action is cleared whatever it was, so it runs once.
    pending_ = FileAction::None;
    return true;
}

// --- the save-changes prompt --------------------------------------------------------

void ProgramFiles::AskSaveChanges(FileAction action) {
    pending_ = action;
    // The question names the file as the banner shows it, folder prefix included.
    prompt_->setQuestion(QStringLiteral("Сохранить изменения в файле \r\n\"") + ShownName() +
                         QStringLiteral("\" ?"));
    promptSession_.Start(window_);
    ShowBelowMessage(prompt_, window_.messagePanel());
}

void ProgramFiles::Yes() {
    // The action is read before SaveTo, which sets pending_ back to None.
    const FileAction action = pending_;
    prompt_->hide();
    promptSession_.End();
    if (currentFile_ == NoFileName) {
        // The action follows the save dialog's OK.
        SaveAsClick();
        return;
    }
    if (SaveTo(currentFile_, currentNative_) && action == FileAction::New) {
        ClearProgram();
        window_.setTextModified(false);
        window_.FocusEditorIfEnabled();
    }
}

void ProgramFiles::No() {
    switch (pending_) {
        case FileAction::New:
            ClearProgram();
            window_.setTextModified(false);
            // The cleared editor counts as unmodified, since the user chose to drop the changes.
            pending_ = FileAction::None;
            prompt_->hide();
            promptSession_.End();
            window_.editor()->setFocus();
            break;
        case FileAction::Open:
            // The open dialog carries the prompt's session on: the workbench
            // stays locked; the action waits for the open.
            prompt_->hide();
            openSession_.TakeOver(promptSession_);
            ShowOpenDialog(false);
            break;
        case FileAction::OpenGiven:
            prompt_->hide();
            promptSession_.End();
            // The pending action is cleared only after the load, whether or not it succeeded.
            LoadProgramFile(given_);
            pending_ = FileAction::None;
            break;
        case FileAction::Close:
            // Nothing is unlocked on the way out.
            prompt_->hide();
            promptSession_.EndLocked();
            CloseWindow();
            break;
        case FileAction::None:
            ClosePrompt();
            break;
    }
}

void ProgramFiles::ClosePrompt() {
    prompt_->hide();
    pending_ = FileAction::None;
    // A save dialog beneath, shown when the prompt came, keeps the workbench locked.
    if (save_->isVisible())
        promptSession_.EndLocked();
    else
        promptSession_.End();
}

// Returns true when the window may close at once. Otherwise the question is shown and false holds
// the close back, until Yes, after its save, or No calls CloseWindow.
bool ProgramFiles::CloseRequested() {
    if (!window_.textModified()) return true;
    AskSaveChanges(FileAction::Close);
    return false;
}

// --- restore ----------------------------------------------------------------------------

void ProgramFiles::RestoreBackup() {
    // backup.txt in the program's folder is loaded as unnamed, unmodified text with fresh undo, so
    // a later Save asks for a name.
    const QString path = window_.host().ProgramFolder() + QStringLiteral("/backup.txt");
    QString text;
    ReadResult result;
    {
        WaitCursor hourglass;
        result = ReadProgramFile(path, text);
    }
    if (result == ReadResult::TooLarge) {
        window_.ShowMessage(QStringLiteral("Файл слишком велик для открытия в Ziglet."));
        return;
    }
    if (result != ReadResult::Ok) {
        window_.ShowMessage(QStringLiteral("Файл с резервной копией не обнаружен."));
        return;
    }
    LoadIntoEditor(text);
    SetCurrentFile(NoFileName, NoFileName);
    window_.ResetUndo();
    window_.setTextModified(false);
    window_.host().SetEditorCaret(0);
    window_.FocusEditorIfEnabled();
}

}  // namespace ziglet
