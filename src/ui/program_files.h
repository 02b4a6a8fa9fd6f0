// Program files: the file commands of the banner (new, open, save, save as),
// the open and save dialogs, the save-changes prompt with the action waiting
// behind it, the window's close request and the restore of backup.txt.
// Files are Windows-1251 text with CR LF line breaks, at most 65000 bytes.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "ui/workbench_session.h"

namespace ziglet {

class Banner;
class FileDialogPanel;
class PanelWindow;
class QuestionPanel;

// CurrentFile when no file is open.
inline const QString NoFileName = QStringLiteral("Файл без имени");

// A save refused because Open could not read the file back.
inline const QString ProgramTooLongToSave = QStringLiteral(
    "Программа слишком длинная, ее нельзя сохранить.\r\n"
    "В файле программы помещается не больше 65000 знаков.");

// What waits for the save-changes prompt or for a save (PendingFileAction).
// OpenGiven opens the file named from outside rather than the open dialog.
enum class FileAction { None, New, Open, OpenGiven, Close };

// Writes the bytes through a temporary file renamed over the old one, so that
// a failure or a crash leaves the old file whole. False when it failed.
bool WriteFileSafely(const QString& path, const QByteArray& bytes);

// The warning shown before a save that turns characters into "?"; empty when
// the code page has every character of the text.
QString LostCharactersWarning(const QString& editorText);

class ProgramFiles : public QObject {
    Q_OBJECT
public:
    ProgramFiles(PanelWindow& window, Banner* banner);

    QString currentFile() const { return currentFile_; }
    FileAction pendingFileAction() const { return pending_; }
    FileDialogPanel* openDialog() const { return open_; }
    FileDialogPanel* saveDialog() const { return save_; }
    QuestionPanel* prompt() const { return prompt_; }
    // ProgramFolder/Проекты (found regardless of case when it exists).
    QString ProjectsFolder() const;

    // The banner's commands: New, Open, Save, Save as. `then` runs once the
    // editor is empty (after the save-changes prompt); never when it is cancelled.
    void NewClick(std::function<void()> then = {});
    void OpenClick();
    void SaveClick();
    void SaveAsClick();
    // A file named from outside (the command line, a drop), opened as the
    // open dialog would open it, after the save-changes prompt when the
    // program has changes. A file outside Проекты is saved back where it is.
    void OpenGivenFile(const QString& path);
    // The same for a path as the system's bytes (a command line's), which
    // need not be UTF-8; the file is saved back under these very bytes.
    void OpenGivenFile(const QByteArray& nativePath);
    // The OK actions of the open and save dialogs.
    void ConfirmOpen();
    void ConfirmSave();
    // Writes the editor text to the path, then carries out the pending action.
    bool SaveProgramFile(const QString& path);
    // Shows the save-changes prompt and returns at once.
    void AskSaveChanges(FileAction action);
    // The window's close request: false when it waits for the prompt.
    bool CloseRequested();
    // The restore button: the editor gets the lines of the last run's backup.txt.
    void RestoreBackup();
    // Creates "Проекты" with a message when it is missing. Always true.
    bool EnsureProjectsFolder();

signals:
    // The text was written to the current file.
    void Saved(const QString& text);
    // A file was read into the editor and is the current file.
    void Opened(const QString& text);

private:
    void OpenProgramFile();
    // Reads the file into the editor; a failure is told in the message panel.
    // `nativePath`, when given, is the system's bytes of the readable `path`.
    bool LoadProgramFile(const QString& path, const QString& shownName,
                         const QByteArray& nativePath = QByteArray());
    bool LoadProgramFile(const QByteArray& nativePath);
    // SaveProgramFile to the file at the system's bytes `nativePath`, whose
    // readable form is `path`.
    bool SaveTo(const QString& path, const QByteArray& nativePath);
    // Carries on a session the open dialog took over (marked again at once);
    // `lock` starts or renews it where the workbench locks.
    void ShowOpenDialog(bool lock);
    void ShowSaveDialog(const QString& name);
    void FinishSaveDialog();
    void Yes();
    void No();
    void ClosePrompt();
    void CloseFileDialog(FileDialogPanel* panel, WorkbenchSession& session);
    void ClearProgram();
    void SetCurrentFile(const QString& path, const QString& shownName,
                        const QByteArray& nativePath = QByteArray());
    QString ShownName() const;
    void LoadIntoEditor(const QString& text);
    void CloseWindow();

    PanelWindow& window_;
    Banner* banner_;
    QString currentFile_ = NoFileName;
    std::function<void()> afterNew_;  // what waits for the New under way
    // The current file's path as the system's bytes, which a readable path
    // may not give back (a name in Windows-1251).
    QByteArray currentNative_;
    FileAction pending_ = FileAction::None;
    QByteArray given_;
    FileDialogPanel* open_;
    FileDialogPanel* save_;
    QuestionPanel* prompt_;
    // Each panel's session, from its showing to its closing.
    WorkbenchSession openSession_;
    WorkbenchSession saveSession_;
    WorkbenchSession promptSession_;
};

}  // namespace ziglet
