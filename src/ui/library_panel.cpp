/*
 * A side panel of three tabs (pictures, backgrounds and tasks), each listing one folder of the
 * program folder as a column of three previews with a scroll bar. LoadLibraryList fills
 * libraryFiles_, and ShowLibraryPage shows the entries from the scroll value on. Picture previews
 * are decoded on Qt's thread pool and task previews are built by MakeTaskTarget, and each result
 * is dropped unless page_ still has the value it had when the work started. Double clicks become
 * insert or task signals, and dropped files are copied into the folder on show.
 */
#include "ui/library_panel.h"

#include <QDir>
#include <QDropEvent>
#include <QFutureWatcher>
#include <QMouseEvent>
#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

#include "core/numbers.h"
#include "platform/files.h"
#include "platform/image_file.h"
#include "ui/art.h"
#include "ui/dropped_files.h"
#include "ui/folder_messages.h"
#include "ui/picture_import.h"
#include "ui/small_screen.h"
#include "ui/task_maker.h"

namespace ziglet {

namespace {

constexpr int PreviewSize = 100;

const QString NoPictures = QStringLiteral(
    "Файлы в папке Картинки не обнаружены.\r\n"
    "Положите в папку Картинки файлы в формате bmp.");
const QString PicturesCreated = QStringLiteral(
    "Папка Картинки не обнаружена и создана заново.\r\n"
    "Положите в нее файлы картинок в формате bmp.");
// The х in 640х480 is the Cyrillic letter.
const QString NoBackgrounds = QStringLiteral(
    "Файлы в папке Фоны не обнаружены.\r\n"
    "Положите в нее файлы картинок в формате bmp.\r\n"
    "Размером 640х480 пикселов.");
const QString BackgroundsCreated = QStringLiteral(
    "Папка Фоны не обнаружена и создана заново.\r\n"
    "Положите в нее файлы картинок в формате bmp.\r\n"
    "Размером 640х480 пикселов.");

// Only the last three letters count, not a dot: "кот.BMP" and "котbmp" are
// pictures, "кот.png" and "кот.jpeg" are not.
bool IsPictureName(const QString& name) {
    if (name.size() < 3) return false;
    const QString tail = name.right(3).toLower();
    return tail == u"bmp" || tail == u"gif" || tail == u"jpg";
}

// The last entry of the tasks' list, which no .txt file can be called.
const QString NewTaskEntry = QStringLiteral("+");

bool IsTaskName(const QString& name) {
    return name.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive);
}

// "Новое задание": a plus on the previews' black.
QImage NewTaskPicture() {
    // The plus is centred at (50, 40) with arms 36 pixels long, which leaves the band from 66 to
    // 96 for the caption.
    QImage image(PreviewSize, PreviewSize, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 220, 110), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(50, 22), QPointF(50, 58));
    p.drawLine(QPointF(32, 40), QPointF(68, 40));
    p.setPen(Qt::white);
    p.setFont(QFont(p.font().family(), 9));
    p.drawText(QRectF(0, 66, PreviewSize, 30), Qt::AlignCenter, QStringLiteral("Новое задание"));
    return image;
}

QLabel* Picture(QLabel* label, const QString& art, const QRect& place) {
    label->setPixmap(UiArt(art));
    label->setGeometry(place);
    return label;
}

}  // namespace

QRectF PreviewPlace(const QSize& image) {
    const qreal w = image.width(), h = image.height();
    // Only larger images shrink, keeping their proportions, and the result is centred. For
    // example, 200x100 gives scale 0.5 and the place (0, 25, 100, 50), while 50x40 keeps scale 1
    // and sits at (25, 30, 50, 40).
    const qreal scale = w <= PreviewSize && h <= PreviewSize ? 1.0 : PreviewSize / std::max(w, h);
    return {(PreviewSize - w * scale) / 2, (PreviewSize - h * scale) / 2, w * scale, h * scale};
}

// --- a preview -------------------------------------------------------------------

LibraryPreview::LibraryPreview(QWidget* parent) : QWidget(parent) {
    // paintEvent fills the whole square black before drawing, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(PreviewSize, PreviewSize);
}

void LibraryPreview::Clear() {
    image_ = QImage();
    place_ = QRectF();
    update();
}

void LibraryPreview::ShowImage(const QImage& image) {
    image_ = image;
    place_ = PreviewPlace(image.size());
    update();
}

void LibraryPreview::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (image_.isNull()) return;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(place_, image_);
}

void LibraryPreview::mouseDoubleClickEvent(QMouseEvent* event) {
    // Only the left button counts; the panel's connection adds this preview's position, 1 to 3.
    if (event->button() == Qt::LeftButton) emit DoubleClicked();
}

// --- the panel ---------------------------------------------------------------------

LibraryPanel::LibraryPanel(QWidget* parent)
    : QWidget(parent),
      picturesTab_(new ClickLabel(this)),
      backgroundsTab_(new ClickLabel(this)),
      picturesMarker_(new QLabel(this)),
      backgroundsMarker_(new QLabel(this)),
      tasksTab_(new ClickLabel(this)),
      tasksMarker_(new QLabel(this)),
      previewBox_(new QWidget(this)),
      scroll_(new QScrollBar(Qt::Vertical, this)) {
    resize(145, 360);
    Picture(picturesTab_, QStringLiteral("tab_pictures"), QRect(0, 0, 58, 34));
    Picture(backgroundsTab_, QStringLiteral("tab_backgrounds"), QRect(58, 0, 58, 33));
    Picture(picturesMarker_, QStringLiteral("marker_pictures"), QRect(0, 32, 139, 11));
    Picture(backgroundsMarker_, QStringLiteral("marker_backgrounds"), QRect(0, 32, 139, 11));
    Picture(tasksTab_, QStringLiteral("tab_tasks"), QRect(116, 0, 28, 33));
    Picture(tasksMarker_, QStringLiteral("marker_tasks"), QRect(0, 32, 139, 11));
    tasksTab_->setToolTip(QStringLiteral(" Задания "));
    tasksTab_->setCursor(Qt::PointingHandCursor);
    tasksMarker_->hide();
    connect(tasksTab_, &ClickLabel::Clicked, this, &LibraryPanel::TasksTabClicked);
    // The lock moves the focus here so that the editor loses it.
    picturesTab_->setFocusPolicy(Qt::ClickFocus);
    picturesTab_->setToolTip(QStringLiteral(" Библиотека картинок "));
    backgroundsTab_->setToolTip(QStringLiteral(" Библиотека фонов"));
    picturesTab_->setCursor(Qt::PointingHandCursor);
    backgroundsTab_->setCursor(Qt::PointingHandCursor);
    backgroundsMarker_->hide();
    connect(picturesTab_, &ClickLabel::Clicked, this, &LibraryPanel::PicturesTabClicked);
    connect(backgroundsTab_, &ClickLabel::Clicked, this, &LibraryPanel::BackgroundsTabClicked);

    // Three 100-pixel squares stacked in a 100x300 box; the top one is position 1.
    previewBox_->setGeometry(11, 45, PreviewSize, 3 * PreviewSize);
    for (int i = 0; i < 3; ++i) {
        auto* preview = new LibraryPreview(previewBox_);
        preview->move(0, PreviewSize * i);
        preview->setEnabled(false);
        connect(preview, &LibraryPreview::DoubleClicked, this,
                [this, i] { PreviewDoubleClicked(i + 1); });
        previews_[i] = preview;
    }

    scroll_->setGeometry(111, 45, 18, 3 * PreviewSize);
    // The range starts at 1 to 1 with steps of one entry: the value is the number, counted from 1,
    // of the entry shown in the top preview.
    scroll_->setRange(1, 1);
    scroll_->setSingleStep(1);
    scroll_->setPageStep(1);
    scroll_->setEnabled(false);
    connect(scroll_, &QScrollBar::valueChanged, this, &LibraryPanel::ShowLibraryPage);
    setAcceptDrops(true);
}

QString LibraryPanel::NotMade(const QString& name) const {
    return FolderNotMadeMessage(name, programFolder ? programFolder() : QString());
}

QString LibraryPanel::LibraryPath(const QString& name) const {
    const QString folder = programFolder ? programFolder() : QString();
    const QString found = FindEntry(folder, name, EntryKind::Folder);
    // When FindEntry returns nothing, the folder's plain path under the program folder is
    // returned, so that callers can make the folder there.
    return found.isEmpty() ? QDir(folder).filePath(name) : found;
}

void LibraryPanel::StartUpStep() {
    const QString folder = LibraryPath(PicturesFolder);
    // At start-up a missing pictures folder is made, or reported when it cannot be, and the list
    // is loaded either way.
    if (QFileInfo(folder).isDir()) {
        LoadLibraryList(folder);
        if (libraryFiles_.isEmpty()) emit MessageWanted(NoPictures);
        return;
    }
    emit MessageWanted(MakeFolder(folder) ? PicturesCreated : NotMade(PicturesFolder));
    LoadLibraryList(folder);
}

void LibraryPanel::PicturesTabClicked() {
    // The three markers share one rectangle and the pictures marker is never hidden, so hiding the
    // other two leaves it as the one seen.
    backgroundsMarker_->hide();
    tasksMarker_->hide();
    // A folder that has vanished is listed as empty.
    LoadLibraryList(LibraryPath(PicturesFolder));
    if (libraryFiles_.isEmpty()) emit MessageWanted(NoPictures);
}

void LibraryPanel::BackgroundsTabClicked() {
    const bool there = EnsureBackgroundsFolder();
    tasksMarker_->hide();
    backgroundsMarker_->show();
    LoadLibraryList(LibraryPath(BackgroundsFolder));
    // When the folder has just been made, this message replaces that one; a
    // folder that could not be made keeps its own.
    if (there && libraryFiles_.isEmpty()) emit MessageWanted(NoBackgrounds);
}

void LibraryPanel::TasksTabClicked() {
    const QString folder = LibraryPath(TasksFolder);
    // A tasks folder that cannot be made is reported, and the list still loads, holding only the
    // new-task entry.
    if (!QFileInfo(folder).isDir() && !MakeFolder(folder)) emit MessageWanted(NotMade(TasksFolder));
    backgroundsMarker_->hide();
    tasksMarker_->show();
    LoadLibraryList(folder);
}

bool LibraryPanel::EnsureBackgroundsFolder() {
    const QString folder = LibraryPath(BackgroundsFolder);
    if (QFileInfo(folder).isDir()) return true;
    const bool made = MakeFolder(folder);
    emit MessageWanted(made ? BackgroundsCreated : NotMade(BackgroundsFolder));
    return made;
}

void LibraryPanel::LoadLibraryList(const QString& folder) {
    ++page_;  // the previews of the folder shown before are dropped
    // pending_ counts the previews still loading for the current page, so loads of the old list no
    // longer count.
    pending_ = 0;
    libraryFolder_ = folder;
    libraryFiles_.clear();
    const QStringList names = RegularFileNames(folder, QDir::Name | QDir::IgnoreCase);
    // Tasks keep only .txt files and end with the new-task entry, so their list is never empty.
    // Pictures keep a slot for every regular file, with an empty name for a file that is not a
    // picture, so such a slot shows as a blank square.
    if (showingTasks()) {
        for (const QString& name : names)
            if (IsTaskName(name)) libraryFiles_ << name;
        libraryFiles_ << NewTaskEntry;
    } else {
        for (const QString& name : names) libraryFiles_ << (IsPictureName(name) ? name : QString());
    }
    const int n = int(libraryFiles_.size());
    for (LibraryPreview* preview : previews_) preview->Clear();
    // n is 0 only for an empty or missing pictures or backgrounds folder.
    if (n == 0) {
        scroll_->setEnabled(false);
        for (LibraryPreview* preview : previews_) {
            preview->setEnabled(false);
            preview->setToolTip(QString());
        }
        return;
    }
    // The change of value redraws the page when the value changes.
    scroll_->setValue(1);
    // With one or two files the bar keeps its one position (it is disabled).
    scroll_->setMaximum(std::max(1, n - 2));
    // Drawn here as well, because setValue(1) draws nothing when the value was already 1. When the
    // value did change, this second draw bumps page_ again, and the first draw's loads are
    // dropped.
    ShowLibraryPage();
}

void LibraryPanel::ScrollTo(const QString& name) {
    // indexOf gives -1 for an unknown name, so entry 0 is clamped up to 1. A known name lands in
    // the top preview unless that passes the maximum: the fifth of five files gives 5, clamped to
    // 3, which shows entries 3 to 5.
    const int entry = int(libraryFiles_.indexOf(name)) + 1;
    scroll_->setValue(std::min(std::max(entry, 1), scroll_->maximum()));
}

void LibraryPanel::ShowLibraryPage() {
    ++page_;
    pending_ = 0;
    for (LibraryPreview* preview : previews_) {
        preview->Clear();
        preview->setToolTip(QString());
    }
    const int n = int(libraryFiles_.size());
    if (n == 0) {
        // After an unlock nothing stays enabled that could insert a file.
        scroll_->setEnabled(false);
        for (LibraryPreview* preview : previews_) preview->setEnabled(false);
        return;
    }
    // The previews show entries v, v+1 and v+2. With 5 files and value 3 they show the third,
    // fourth and fifth, and the maximum of n-2 keeps the last page full.
    const int v = scroll_->value();
    // While the workbench is locked (a run, a dialog) the scroll bar still
    // moves the page, but the previews stay disabled until the unlock.
    const bool unlocked = picturesTab_->isEnabled();
    ShowEntry(1, v);
    previews_[0]->setEnabled(unlocked);
    if (n > 1) {
        ShowEntry(2, v + 1);
        previews_[1]->setEnabled(unlocked);
        if (n > 2) {
            ShowEntry(3, v + 2);
            previews_[2]->setEnabled(unlocked);
            // The bar moves only when there are more than three entries; with exactly three it
            // stays at 1.
            scroll_->setEnabled(n > 3);
        } else {
            scroll_->setEnabled(false);
            previews_[2]->setEnabled(false);
        }
    } else {
        scroll_->setEnabled(false);
        previews_[1]->setEnabled(false);
        previews_[2]->setEnabled(false);
    }
}

void LibraryPanel::ShowEntry(int k, int entry) {
    // An out-of-range entry or the empty name of a non-picture leaves the preview blank.
    if (entry < 1 || entry > libraryFiles_.size()) return;
    const QString& name = libraryFiles_[entry - 1];
    if (name.isEmpty()) return;
    if (showingTasks()) return ShowTaskEntry(k, name);
    // The page number is captured so that a decode finishing after the page changed is thrown away
    // without touching pending_, which the new page has reset.
    const quint64 page = page_;
    ++pending_;
    auto* watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, page, k, name] {
        // The watcher is freed whatever happens to its result.
        watcher->deleteLater();
        if (page != page_) return;
        --pending_;
        const QImage image = watcher->result();
        // A file that cannot be decoded leaves its preview empty.
        if (image.isNull()) return;
        LibraryPreview* preview = previews_[k - 1];
        preview->ShowImage(image);
        preview->setToolTip(name.normalized(QString::NormalizationForm_C) +
                            NumberText(image.width()) + QStringLiteral("x") +
                            TrimmedNumberText(image.height()));
    });
    // ReadImageFile runs on Qt's global thread pool, so a large picture does not stall the panel
    // while it decodes.
    watcher->setFuture(QtConcurrent::run(ReadImageFile, QDir(libraryFolder_).filePath(name)));
}

void LibraryPanel::ShowTaskEntry(int k, const QString& name) {
    LibraryPreview* preview = previews_[k - 1];
    if (name == NewTaskEntry) {
        preview->ShowImage(NewTaskPicture());
        preview->setToolTip(QStringLiteral(" Сделать задание из программы в редакторе "));
        return;
    }
    const QString path = QDir(libraryFolder_).filePath(name);
    const QFileInfo file(path);
    // A target is reused while the file's modification time and size are as recorded; any change
    // to the task file makes it again.
    if (const auto kept = targets_.constFind(path); kept != targets_.constEnd() &&
                                                    kept->modified == file.lastModified() &&
                                                    kept->size == file.size())
        return ShowTarget(k, name, kept->target);
    const quint64 page = page_;
    ++pending_;
    auto* watcher = new QFutureWatcher<TaskTarget>(this);
    connect(watcher, &QFutureWatcher<TaskTarget>::finished, this,
            [this, watcher, page, k, name, path, file] {
                watcher->deleteLater();
                const TaskTarget target = watcher->result();
                // Kept even when the page has moved on, so scrolling back shows it without redoing
                // the work.
                targets_.insert(path, {file.lastModified(), file.size(), target});
                if (page != page_) return;
                --pending_;
                ShowTarget(k, name, target);
            });
    const QString folder = programFolder ? programFolder() : QString();
    // The program folder is read here on the GUI thread and handed to MakeTaskTarget.
    watcher->setFuture(QtConcurrent::run(MakeTaskTarget, path, folder));
}

void LibraryPanel::ShowTarget(int k, const QString& name, const TaskTarget& target) {
    LibraryPreview* preview = previews_[k - 1];
    // A task whose solution fails still opens, to be seen and mended.
    QImage small = target.image.isNull()
                       ? QImage(PreviewSize, PreviewSize * 3 / 4, QImage::Format_RGB32)
                       : TargetPicture(target.image, PreviewSize, PreviewSize * 3 / 4);
    if (target.image.isNull()) small.fill(QColor(40, 40, 60));
    preview->ShowImage(small);
    // Without a title, the file name minus its last extension is shown: кот.задание.txt gives
    // кот.задание.
    const QString title =
        target.title.isEmpty() ? QFileInfo(name).completeBaseName() : target.title;
    preview->setToolTip(u' ' + title + u' ');
}

void LibraryPanel::PreviewDoubleClicked(int k) {
    // The top preview shows the entry at the scroll value, so with value 4 the third preview (k 3)
    // is entry 6, index 5 in libraryFiles_.
    const int entry = scroll_->value() + k - 1;
    // Only a picture that is shown is inserted: not a file of another kind, not
    // an image that cannot be decoded, not a square left enabled by an unlock.
    if (entry < 1 || entry > libraryFiles_.size() || !previews_[k - 1]->hasImage()) return;
    const QString& name = libraryFiles_[entry - 1];
    if (name.isEmpty()) return;
    if (showingTasks()) {
        // The new-task entry asks for a task made from the editor; any other entry passes its full
        // path.
        if (name == NewTaskEntry)
            emit NewTaskWanted();
        else
            emit TaskWanted(QDir(libraryFolder_).filePath(name));
        return;
    }
    // Some file systems keep names decomposed; the program gets them composed.
    emit InsertWanted(name.normalized(QString::NormalizationForm_C));
}

void LibraryPanel::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, UiArt(QStringLiteral("library")));
}

// While the workbench is locked (a run, a dialog) nothing is taken.
void LibraryPanel::dragEnterEvent(QDragEnterEvent* event) {
    // Tasks take no drops; only the pictures and backgrounds folders do.
    if (picturesTab_->isEnabled() && !showingTasks() && !DroppedFiles(event->mimeData()).isEmpty())
        AcceptAsCopy(event);
}

void LibraryPanel::dragMoveEvent(QDragMoveEvent* event) {
    if (picturesTab_->isEnabled() && !showingTasks() && !DroppedFiles(event->mimeData()).isEmpty())
        AcceptAsCopy(event);
}

void LibraryPanel::dropEvent(QDropEvent* event) {
    const QStringList paths = DroppedFiles(event->mimeData());
    // Checked again on drop, since the state may have changed after the drag was accepted; the
    // drop is taken only when AcceptAsCopy succeeds.
    if (!picturesTab_->isEnabled() || showingTasks() || paths.isEmpty() || !AcceptAsCopy(event))
        return;
    ImportDroppedFiles(paths);
}

void LibraryPanel::ImportDroppedFiles(const QStringList& paths) {
    // Backgrounds when their marker shows, otherwise pictures, since tasks never reach this point.
    const bool backgrounds = backgroundsMarker_->isVisible();
    const QString folderName = backgrounds ? BackgroundsFolder : PicturesFolder;
    const QString folder = LibraryPath(folderName);
    if (!QFileInfo(folder).isDir() && !MakeFolder(folder)) {
        emit MessageWanted(NotMade(folderName));
        return;
    }
    QStringList refused;
    QString shown;
    for (const QString& path : paths) {
        QString saved;
        // Files are imported one by one. A refused file is only listed, but a file that cannot be
        // written stops the loop at once, so later files are not tried and the list is not
        // reloaded.
        switch (ImportPicture(path, folder, saved)) {
            case PictureImport::Copied:
                // Only the last copied file is remembered; the list is then reloaded once and
                // scrolled to it.
                shown = saved;
                break;
            case PictureImport::NotAPicture:
                refused << QFileInfo(path).fileName();
                break;
            case PictureImport::NotWritten:
                emit MessageWanted(QStringLiteral("Не могу сохранить файл: ") +
                                   QDir(folder).filePath(saved));
                return;
        }
    }
    if (!shown.isEmpty()) {
        LoadLibraryList(folder);
        ScrollTo(shown);
    }
    if (!refused.isEmpty())
        emit MessageWanted(QStringLiteral("Это не картинка: ") +
                           refused.join(QStringLiteral(", ")) + QStringLiteral("\r\nВ папку ") +
                           folderName +
                           QStringLiteral(" можно положить картинки bmp, gif, jpg или png."));
}

}  // namespace ziglet
