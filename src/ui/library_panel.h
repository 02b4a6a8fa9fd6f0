// The library panel: the tabs of the picture and background
// libraries, three previews and their scroll bar. Double-clicking a preview
// types the bare file name into the program. Previews are decoded off the
// window's thread, so no file can stall start-up or scrolling.
// A third, narrow tab shows the tasks in Задания, each by its target (drawn by
// ziglet-run, kept until the file changes), and last "Новое задание".
#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>

#include "ui/click_label.h"
#include "ui/task_runner.h"

namespace ziglet {

// Where an image of this size lies in a 100×100 preview: shrunk to fit (never
// enlarged) and centred.
QRectF PreviewPlace(const QSize& image);

// One of the three previews: one 100×100 square on black.
class LibraryPreview : public QWidget {
    Q_OBJECT
public:
    explicit LibraryPreview(QWidget* parent);

    void Clear();
    void ShowImage(const QImage& image);
    bool hasImage() const { return !image_.isNull(); }
    // Where the image is drawn; empty while the preview is clear.
    QRectF imagePlace() const { return place_; }

signals:
    void DoubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage image_;
    QRectF place_;
};

class LibraryPanel : public QWidget {
    Q_OBJECT
public:
    explicit LibraryPanel(QWidget* parent);

    QLabel* picturesTab() const { return picturesTab_; }
    QLabel* backgroundsTab() const { return backgroundsTab_; }
    QLabel* backgroundsMarker() const { return backgroundsMarker_; }
    QLabel* tasksTab() const { return tasksTab_; }
    bool showingTasks() const { return !tasksMarker_->isHidden(); }
    LibraryPreview* preview(int n) const { return previews_[n - 1]; }
    QScrollBar* scrollBar() const { return scroll_; }

    // The folder that holds Картинки and Фоны, asked whenever a folder is listed.
    std::function<QString()> programFolder;

    // Start-up: the pictures library, its folder made when missing; the user
    // is told when the folder was missing or holds no file.
    void StartUpStep();
    void PicturesTabClicked();
    void BackgroundsTabClicked();
    // The tasks of Задания (the folder made when missing), then "Новое задание".
    void TasksTabClicked();
    // Makes the backgrounds folder when it is missing, with a message (which
    // says so when it cannot be made). True when the folder is there.
    bool EnsureBackgroundsFolder();

    // Lists a folder (every file counts; pictures by the last three letters of
    // their names) and shows the first page.
    void LoadLibraryList(const QString& folder);
    // The page that begins with the file `name` (or the last page).
    void ScrollTo(const QString& name);
    // Redraws the previews of the current page (also after every run); each
    // preview shows when its file is decoded, unless the page has changed.
    void ShowLibraryPage();
    // Previews of the page shown are still being decoded.
    bool previewsPending() const { return pending_ > 0; }
    // A double click on preview k (1 … 3).
    void PreviewDoubleClicked(int k);
    // Files dropped on the panel go into the folder of the tab shown, as
    // pictures the language reads; the last one is shown.
    void ImportDroppedFiles(const QStringList& paths);

    const QString& libraryFolder() const { return libraryFolder_; }
    // Entry k-1 is file k's name when it is a picture, else empty.
    const QStringList& libraryFiles() const { return libraryFiles_; }

signals:
    // ShowMessage and InsertIntoEditor, which the window does.
    void MessageWanted(const QString& text);
    void InsertWanted(const QString& text);
    // A double click on a task's target, and on "Новое задание".
    void TaskWanted(const QString& path);
    void NewTaskWanted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QString LibraryPath(const QString& name) const;
    QString NotMade(const QString& name) const;
    void ShowEntry(int k, int entry);
    void ShowTaskEntry(int k, const QString& name);
    void ShowTarget(int k, const QString& name, const TaskTarget& target);

    ClickLabel* picturesTab_;
    ClickLabel* backgroundsTab_;
    QLabel* picturesMarker_;
    QLabel* backgroundsMarker_;
    ClickLabel* tasksTab_;
    QLabel* tasksMarker_;
    QWidget* previewBox_;
    std::array<LibraryPreview*, 3> previews_{};
    QScrollBar* scroll_;

    QString libraryFolder_;
    QStringList libraryFiles_;
    // Targets drawn, by file, while the file keeps its time and size.
    struct KeptTarget {
        QDateTime modified;
        qint64 size = 0;
        TaskTarget target;
    };
    QHash<QString, KeptTarget> targets_;
    quint64 page_ = 0;  // counts the pages shown, so that late previews are dropped
    int pending_ = 0;
};

}  // namespace ziglet
