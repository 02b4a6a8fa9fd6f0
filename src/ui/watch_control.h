// The game screen's panels for seeing inside a run, and their two buttons
// beside the speeds: "Значения" (every value, the changed ones highlighted)
// and "Сетка" (the grid and the mouse's place). At Медленно, По шагам and
// while paused the program's text around the next line takes the strip's
// place. All of them are widgets over the screen, never part of a frame.
#pragma once

#include <QList>
#include <QRect>
#include <QTimer>
#include <QWidget>

namespace ziglet {

class CodePanel;
class GraphicButton;
class GridOverlay;
class Machine;
class Editor;
class ValuesPanel;

class WatchControl : public QWidget {
    Q_OBJECT
public:
    // The values panel lies on `window`, so that it can stay after the game
    // screen has gone; the code panel and the grid on the game screen.
    WatchControl(Machine& machine, Editor& editor, QWidget* window, QWidget* gameScreen);
    ~WatchControl() override;

    // The run's screen came or went.
    void GameScreenShown(bool shown);
    // The main program waits before `line` (0: no line is shown); `shown`
    // are the boxes of what the run shows, which the code panel keeps clear of.
    // True when the code panel shows the line, so the strip need not.
    bool LineAhead(int line, const QList<QRect>& shown);
    // Above the game screen, after it is raised.
    void Raise();

    GraphicButton* valuesButton() const { return valuesButton_; }
    GraphicButton* gridButton() const { return gridButton_; }
    ValuesPanel* valuesPanel() const { return values_; }
    CodePanel* codePanel() const { return code_; }
    GridOverlay* grid() const { return grid_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetValuesShown(bool shown);
    void SetGridShown(bool shown);
    void RefreshFaces();
    void Refresh(bool markChanges);
    void KeepAfterRun(bool kept);

    Machine& machine_;
    Editor& editor_;
    QWidget* gameScreen_;
    GraphicButton* valuesButton_;
    GraphicButton* gridButton_;
    ValuesPanel* values_;
    CodePanel* code_;
    GridOverlay* grid_;
    QTimer fastUpdates_;          // at Быстро the values are read at most ten times a second
    bool valuesWanted_ = false;   // the child's choice, which holds from run to run
    bool closedThisRun_ = false;  // closed during the run: not opened again by a pause
    bool codeClosed_ = false;     // the code panel closed: the strip for the rest of the run
    bool keptAfterRun_ = false;   // the run is over; the values stay until Esc
};

}  // namespace ziglet
