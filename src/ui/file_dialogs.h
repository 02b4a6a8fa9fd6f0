// The panels of the file commands: the open and save dialogs (a file list of
// the folder "Проекты", a name box, OK and a close button) and the
// save-changes prompt with Да, Нет and a close button.
#pragma once

#include "ui/dialog_panel.h"

class QLabel;
class QLineEdit;

namespace ziglet {

class FileList;

// The open or the save dialog.
class FileDialogPanel : public DialogPanel {
    Q_OBJECT
public:
    FileDialogPanel(QWidget* window, const QString& title);

    FileList* list() const { return list_; }
    QLineEdit* nameBox() const { return name_; }
    GraphicButton* okButton() const { return ok_; }

signals:
    // A double click on a file, or Enter in the name box.
    void Confirmed();

private:
    FileList* list_;
    QLineEdit* name_;
    GraphicButton* ok_;
};

// The save-changes prompt.
class QuestionPanel : public DialogPanel {
    Q_OBJECT
public:
    explicit QuestionPanel(QWidget* window);

    void setQuestion(const QString& text);
    QString question() const;
    GraphicButton* yesButton() const { return yes_; }
    GraphicButton* noButton() const { return no_; }

private:
    QLabel* question_;
    GraphicButton* yes_;
    GraphicButton* no_;
};

}  // namespace ziglet
