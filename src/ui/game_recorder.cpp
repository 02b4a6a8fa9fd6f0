/*
 * Records the game screen into a GIF while a run goes on. GameRecorder takes the screen's
 * framePainted hook and passes each painted frame to a GifRecording. The recording's encode
 * callback queues the write on onEncoder_, which lives on the encoder_ thread; shared atomics hold
 * the queued count, failure and bytes written. Stop adds a last frame, finishes the recording and
 * queues Commit on that thread, whose result comes back through Finished. Report then joins all
 * results into one message once no file is still being written.
 */
#include "ui/game_recorder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include "platform/gif_file.h"
#include "platform/gif_recording.h"
#include "ui/art.h"
#include "ui/game_screen.h"
#include "ui/game_snapshots.h"
#include "ui/graphic_button.h"
#include "ui/panel_window.h"

namespace ziglet {

namespace {

const QString RecordTip = QStringLiteral(" Записать анимацию в папку Снимки ");
const QString StopTip = QStringLiteral(" Остановить запись ");

// The recording face with the seconds recorded written on it.
QPixmap WithSeconds(QPixmap face, int seconds) {
    QPainter p(&face);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font = p.font();
    font.setPixelSize(9);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    // The rectangle is in logical pixels: dividing by the device pixel ratio keeps the number
    // centred on a high-density face, so a 48-pixel face at ratio 2 gives a 24-unit square.
    p.drawText(QRectF(0, 0, face.width() / face.devicePixelRatio(),
                      face.height() / face.devicePixelRatio()),
               Qt::AlignCenter, QString::number(seconds));
    return face;
}

}  // namespace

QString FreeAnimationName(const QString& folder, const QString& programFile) {
    // completeBaseName drops only the last suffix, so "a.b.txt" gives "a.b".
    const QString stem = programFile.isEmpty() ? QStringLiteral("рисунок")
                                               : QFileInfo(programFile).completeBaseName();
    const QDir dir(folder);
    // Counts up from 1 until a name is free: with prog-1.gif and prog-2.gif present, it returns
    // prog-3.gif. A dangling symbolic link also counts as taken, because exists() follows the link
    // and reports it absent.
    for (int n = 1;; ++n) {
        const QString name = stem + QStringLiteral("-%1.gif").arg(n);
        if (!QFileInfo::exists(dir.filePath(name)) && !QFileInfo(dir.filePath(name)).isSymLink())
            return name;
    }
}

QString AnimationMessage(const QList<SavedAnimation>& animations) {
    SavedFiles files;
    bool timeUp = false;
    for (const SavedAnimation& a : animations) {
        files.folderMade |= a.folderMade;
        files.folderFailed |= a.folderFailed;
        // An empty name counts as a file failure only when the folder was there; a folder failure
        // has its own line.
        files.fileFailed |= a.name.isEmpty() && !a.folderFailed;
        timeUp |= a.timeUp;
        if (!a.name.isEmpty()) files.names << a.name;
    }
    QStringList before;
    // The time-limit sentence goes above the lines about the saved files.
    if (timeUp)
        before << QStringLiteral("Запись остановлена: анимация длится не больше %1 секунд.")
                      .arg(GameRecorder::LongestSeconds);
    return SavedFilesMessage(
        files,
        {QStringLiteral("Анимация сохранена в папке Снимки:"),
         QStringLiteral("Анимации сохранены в папке Снимки:"),
         QStringLiteral("Папку Снимки не удалось создать, анимация не сохранена."),
         QStringLiteral(
             "Анимацию не удалось сохранить в папке Снимки: наверное, на диске нет места.")},
        before);
}

GameRecorder::GameRecorder(PanelWindow& window, GameScreen* screen, GraphicButton* button,
                           std::function<QString()> programFile)
    : QObject(window.widget()),
      window_(window),
      screen_(screen),
      button_(button),
      programFile_(std::move(programFile)),
      onEncoder_(new QObject) {
    // Anything invoked on onEncoder_ from here on runs on the encoder thread.
    onEncoder_->moveToThread(&encoder_);
    // When the thread finishes, onEncoder_ is deleted on that thread.
    connect(&encoder_, &QThread::finished, onEncoder_, &QObject::deleteLater);
    encoder_.start();
    button_->setToolTip(RecordTip);
    // The same button starts and stops, depending on the state.
    connect(button_, &GraphicButton::MouseUp, this, [this] { recording() ? Stop() : Start(); });
    screen_->framePainted = [this](const QImage& frame) { FrameShown(frame); };
    minute_.setSingleShot(true);
    connect(&minute_, &QTimer::timeout, this, [this] { Stop(true); });
    seconds_.setInterval(1000);
    connect(&seconds_, &QTimer::timeout, this, &GameRecorder::ShowSeconds);
    // A frame that had to wait for the encoder is tried again.
    retry_.setSingleShot(true);
    // When the queue is full, after this gap the timer composes and offers the current game image
    // itself, so the frame comes even if the screen stops painting.
    retry_.setInterval(int(GifRecording::FrameGap));
    connect(&retry_, &QTimer::timeout, this, [this] {
        window_.host().ComposeWaitingFrame();
        FrameShown(window_.machine().stage.game);
    });
}

GameRecorder::~GameRecorder() {
    // screen_ is a QPointer: if the window deleted the screen first, it is null and nothing is
    // unhooked.
    if (screen_) screen_->framePainted = nullptr;
    // What is queued is written, and an unfinished file removed, before the window goes.
    recording_.reset();
    file_.reset();
    encoder_.quit();
    // Blocks until the encoder thread has ended, so nothing runs there after the recorder is gone.
    encoder_.wait();
}

void GameRecorder::Start() {
    // A second Start while recording does nothing.
    if (recording()) return;
    current_ = {};
    const SnapshotsFolder folder = FindSnapshotsFolder(window_.host().ProgramFolder());
    current_.folderMade = folder.made;
    // With no folder, the failure goes to Finished at once, and writing_ is never raised.
    if (folder.path.isEmpty()) {
        current_.folderFailed = true;
        Finished(current_);
        return;
    }
    current_.name = FreeAnimationName(folder.path, programFile_());
    const QImage& game = window_.machine().stage.game;
    // The file takes the size of the current game image, and its path is passed in the file
    // system's byte encoding.
    file_ = std::make_shared<GifFile>(QFile::encodeName(QDir(folder.path).filePath(current_.name)),
                                      game.width(), game.height());
    if (file_->failed()) {  // the folder cannot be written
        file_.reset();
        current_.name.clear();
        Finished(current_);
        return;
    }
    // Fresh counters for each recording: writes still queued from an earlier one hold their own
    // copies through shared pointers.
    queued_ = std::make_shared<std::atomic<int>>(0);
    failed_ = std::make_shared<std::atomic<bool>>(false);
    bytes_ = std::make_shared<std::atomic<qint64>>(0);
    auto encode = [this](const QImage& frame, int centiseconds) {
        // After a failed write no more frames are queued, and the callback answers false.
        if (failed_->load()) return false;
        // Counted up here and counted down on the encoder thread after the write, so FrameShown
        // sees how many frames are in flight.
        ++*queued_;
        QMetaObject::invokeMethod(onEncoder_, [file = file_, queued = queued_, failed = failed_,
                                               bytes = bytes_, frame, centiseconds, this] {
            // exchange(true) lets only the first failed write ask for Stop, however many fail
            // after it.
            if (!file->Write(frame, centiseconds) && !failed->exchange(true))
                // A full disk ends the recording at once.
                QMetaObject::invokeMethod(this, [this] { Stop(false); });
            *bytes = file->size();
            --*queued;
        });
        return true;
    };
    recording_ =
        std::make_unique<GifRecording>(encode, [bytes = bytes_] { return double(bytes->load()); });
    // Raised here and lowered only when the commit result comes back, so busy() covers the time
    // between Stop and the file's end.
    ++writing_;
    clock_.start();
    // minute_ ends the recording with timeUp after LongestSeconds, that is 60 s.
    minute_.start(LongestSeconds * 1000);
    seconds_.start();
    ShowSeconds();
    // The screen as it is now is the first frame.
    window_.host().ComposeWaitingFrame();
    FrameShown(game);
}

void GameRecorder::FrameShown(const QImage& frame) {
    if (!recording_) return;
    // While MostFramesQueued (4) frames wait, this one is dropped. The retry timer, started only
    // if it is idle, offers a fresh frame later.
    if (queued_->load() >= MostFramesQueued) {
        if (!retry_.isActive()) retry_.start();
        return;
    }
    // Time goes in as fractional milliseconds: 1,500,000 ns gives 1.5. A frame that Add refuses
    // ends the recording.
    if (!recording_->Add(frame, double(clock_.nsecsElapsed()) / 1e6)) Stop(false);
}

void GameRecorder::ShowSeconds() {
    // Whole seconds rounded down: 2,999 ms shows 2.
    const int seconds = int(clock_.elapsed() / 1000);
    const ButtonFaces faces = UiButtonFaces(QStringLiteral("recording"));
    button_->setPictures(WithSeconds(faces.up, seconds), WithSeconds(faces.down, seconds),
                         WithSeconds(faces.move, seconds));
}

void GameRecorder::Stop(bool timeUp) {
    // Stopping with no recording does nothing, which lets Report call Stop every time.
    if (!recording_) return;
    minute_.stop();
    seconds_.stop();
    retry_.stop();
    SetButtonFaces(button_, QStringLiteral("record"));
    button_->setToolTip(RecordTip);
    // The screen as it is at the end is never lost.
    window_.host().ComposeWaitingFrame();
    const double now = double(clock_.nsecsElapsed()) / 1e6;
    // The last frame and the end time go in before Finish.
    recording_->Add(window_.machine().stage.game, now);
    recording_->Finish(now);
    recording_.reset();
    current_.timeUp = timeUp;
    QMetaObject::invokeMethod(
        onEncoder_, [file = std::exchange(file_, nullptr), animation = current_, this]() mutable {
            // A failed commit clears the name, which AnimationMessage counts as a file failure.
            if (!file->Commit()) animation.name.clear();
            // The file is released on the encoder thread, before the result is sent back.
            file.reset();
            // The result returns to the recorder's own thread, where writing_ and saved_ are
            // changed.
            QMetaObject::invokeMethod(this, [animation, this] {
                --writing_;
                Finished(animation);
            });
        });
}

void GameRecorder::Finished(const SavedAnimation& animation) {
    saved_ << animation;
    // Emitted for every animation, including failed ones.
    emit Written();
    // Told at the run's end, or now when no run is going.
    if (reportWanted_ || !window_.machine().run.running) Report();
}

void GameRecorder::Report() {
    Stop();
    // While an animation is uncommitted, reportWanted_ makes each Finished call Report again. The
    // message shows only when writing_ reaches 0.
    reportWanted_ = writing_ > 0;
    if (reportWanted_ || saved_.isEmpty()) return;
    // std::exchange empties saved_, so each animation is reported only once.
    ShowAfterRun(window_, AnimationMessage(std::exchange(saved_, {})));
}

}  // namespace ziglet
