// The sound dialog: the files of the folder "Звуки", a test button
// that plays the selected one, and OK (or a double click) that types its name.
#pragma once

#include "ui/tool_dialog.h"

class QAbstractButton;

namespace ziglet {

class FileList;

class SoundDialog : public ToolDialog {
    Q_OBJECT
public:
    explicit SoundDialog(PanelWindow& window);

    // Creates the folder "Звуки" with a message when it is missing. Always true.
    bool EnsureSoundsFolder();

    FileList* list() const { return list_; }
    QAbstractButton* testButton() const { return test_; }
    GraphicButton* okButton() const { return ok_; }

protected:
    void Opening() override;

private:
    void Test();
    void Ok();

    FileList* list_;
    QAbstractButton* test_;
    GraphicButton* ok_;
};

}  // namespace ziglet
