// The dialog "История": the program's versions newest first, each with its
// run's last screen, when it was kept and how many lines it changed. "Вернуть
// эту версию" (or a double click) puts the version's text into the editor as
// one edit, which Ctrl+Z takes back; only a save writes the file.
#pragma once

#include <QList>

#include "ui/history_store.h"
#include "ui/tool_dialog.h"

class QLabel;
class QListWidget;

namespace ziglet {

class GraphicLabel;
class ProgramHistory;

// A row of the list: "5 минут назад, запуск" over "изменено строк: 3".
QString VersionCaption(const HistoryVersion& version, const QDateTime& now);

class HistoryDialog : public ToolDialog {
    Q_OBJECT
public:
    HistoryDialog(PanelWindow& window, ProgramHistory& history);

    QListWidget* list() const { return list_; }
    GraphicLabel* restoreButton() const { return restore_; }
    // The selected version into the editor, and the dialog closes; nothing
    // happens while none is selected.
    void Restore();

protected:
    void Opening() override;

private:
    ProgramHistory& history_;
    QListWidget* list_;
    QLabel* empty_;
    GraphicLabel* restore_;
    QList<HistoryVersion> versions_;
};

}  // namespace ziglet
