// Animations of the game screen: the record button beside the camera records
// what the screen shows (its frames only, never the strip, the panels or the
// grid over it) until it is pressed again, the run ends (Esc among the ways)
// or a minute has passed, into "Снимки" as "NAME-N.gif". The frames are
// encoded on a thread of their own as they come, so the window never waits
// for them and memory holds only a few; when the run ends, the message panel
// names the file, or says why there is none.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>

namespace ziglet {

class GameScreen;
class GifFile;
class GifRecording;
class GraphicButton;
class PanelWindow;

struct SavedAnimation {
    QString name;  // the file's name; empty when none was written
    bool folderMade = false;
    bool folderFailed = false;  // "Снимки" was missing and could not be made
    bool timeUp = false;        // stopped by the minute's end
};

// "NAME-N.gif": NAME the program file's name without its extension, or
// "рисунок" when the program has no file; N the first number free in `folder`.
QString FreeAnimationName(const QString& folder, const QString& programFile);

// The message about the animations of a run.
QString AnimationMessage(const QList<SavedAnimation>& animations);

class GameRecorder : public QObject {
    Q_OBJECT
public:
    static constexpr int LongestSeconds = 60;
    // Frames sent to the encoder and not yet written: past this many, a
    // frame waits for the next paint (or FrameGap) rather than pile up.
    static constexpr int MostFramesQueued = 4;

    // `programFile` is the path of the program's file, or none.
    GameRecorder(PanelWindow& window, GameScreen* screen, GraphicButton* button,
                 std::function<QString()> programFile);
    ~GameRecorder() override;

    bool recording() const { return recording_ != nullptr; }
    void Start();
    void Stop() { Stop(false); }
    // After a run: an animation still being recorded ends, and once every
    // one is written, the message tells of them, below a message already shown.
    void Report();
    // Animations finished and reported to nobody yet, for tests.
    const QList<SavedAnimation>& saved() const { return saved_; }
    bool busy() const { return writing_ > 0; }

signals:
    // An animation's file was finished (or given up).
    void Written();

private:
    void Stop(bool timeUp);
    // The screen painted this frame.
    void FrameShown(const QImage& frame);
    void ShowSeconds();
    void Finished(const SavedAnimation& animation);

    PanelWindow& window_;
    // Its window deletes the screen, a child as the recorder is, in either order.
    QPointer<GameScreen> screen_;
    GraphicButton* button_;
    std::function<QString()> programFile_;
    QThread encoder_;
    QObject* onEncoder_;  // lives on the encoder's thread: what is queued there runs there
    std::shared_ptr<GifFile> file_;
    std::unique_ptr<GifRecording> recording_;
    std::shared_ptr<std::atomic<int>> queued_;
    std::shared_ptr<std::atomic<bool>> failed_;
    std::shared_ptr<std::atomic<qint64>> bytes_;  // written by the encoder so far
    SavedAnimation current_;
    QElapsedTimer clock_;
    QTimer minute_, seconds_, retry_;
    int writing_ = 0;  // animations stopped and not yet written
    bool reportWanted_ = false;
    QList<SavedAnimation> saved_;
};

}  // namespace ziglet
