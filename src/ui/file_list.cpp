/*
 * Shows the regular files of one folder in a single-selection list, filled by a listing that runs
 * through QtConcurrent. ShowFolder empties the list at once and starts the listing. A
 * QFutureWatcher brings the result back to the list's thread, and a generation number stops a
 * superseded listing from adding anything.
 */
#include "ui/file_list.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include "platform/files.h"
#include "ui/ui_fonts.h"

namespace ziglet {

FileList::FileList(QWidget* parent) : QListWidget(parent) {
    setFont(WorkbenchFont(13, false));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setStyleSheet(QStringLiteral(
        "QListWidget { background: rgb(236, 236, 236); color: rgb(50, 50, 70);"
        " border: 1px solid rgb(200, 120, 60); }"
        "QListWidget::item { padding: 1px 4px; }"
        "QListWidget::item:selected { background: rgb(62, 86, 170); color: white; }"));
}

void FileList::ShowFolder(const QString& folder) {
    folder_ = folder;
    clear();
    // Opening folder A and then B before A's listing ends makes generation 2 current, so A's
    // answer, tagged 1, is dropped.
    const quint64 generation = ++generation_;
    listing_ = true;
    auto* watcher = new QFutureWatcher<QStringList>(this);
    connect(watcher, &QFutureWatcher<QStringList>::finished, this, [this, watcher, generation] {
        // Every watcher frees itself once its answer arrives, stale ones included.
        watcher->deleteLater();
        // listing_ stays true after a stale answer, because the newer listing is still running.
        if (generation != generation_) return;
        listing_ = false;
        addItems(watcher->result());
    });
    watcher->setFuture(
        QtConcurrent::run(RegularFileNames, folder,
                          QDir::SortFlags(QDir::Name | QDir::IgnoreCase | QDir::LocaleAware)));
}

QString FileList::selectedName() const {
    const QList<QListWidgetItem*> items = selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

bool FileList::Select(const QString& name) {
    const QList<QListWidgetItem*> found = findItems(name, Qt::MatchExactly);
    if (found.isEmpty()) return false;
    setCurrentItem(found.first());
    return true;
}

}  // namespace ziglet
