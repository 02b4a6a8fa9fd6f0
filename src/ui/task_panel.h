// The panel of the task being done: what to do, the target (or, after a
// check, where the drawing differs from it), "Проверить", the switch that
// shows the target faintly on the game screen, and the verdict with its
// stars. It floats over the workbench and can be dragged aside.
#pragma once

#include "ui/floating_panel.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTextBrowser;

namespace ziglet {

struct CheckReport;
struct Task;

class TaskPanel : public FloatingPanel {
    Q_OBJECT
public:
    explicit TaskPanel(QWidget* parent);

    // A task just opened: its text, no verdict yet.
    void ShowTask(const Task& task);
    // The target once ziglet-run has drawn it; null when it could not.
    void ShowTarget(const QImage& target);
    void ShowChecking();
    void ShowReport(const CheckReport& report);

    QPushButton* checkButton() const { return check_; }
    QCheckBox* targetSwitch() const { return targetSwitch_; }
    QString verdict() const;  // the verdict's text, for tests
    // The picture shows where the drawing differs, not the target.
    bool showsDifferences() const;

signals:
    void CheckWanted();
    void TargetSwitched(bool shown);

private:
    void ShowPicture(const QImage& image, bool difference);

    QTextBrowser* statement_;
    QLabel* picture_;
    QLabel* legend_;
    QPushButton* check_;
    QCheckBox* targetSwitch_;
    QLabel* stars_;
    QLabel* verdict_;
    QImage target_;
};

}  // namespace ziglet
