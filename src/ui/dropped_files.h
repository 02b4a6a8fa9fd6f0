// Files dragged from a file manager: the local paths a drag carries, taken
// as a copy.
#pragma once

#include <QDropEvent>
#include <QMimeData>
#include <QStringList>
#include <QUrl>

namespace ziglet {

// Empty when the drag carries no local file (text, a web address).
inline QStringList DroppedFiles(const QMimeData* data) {
    QStringList paths;
    if (!data || !data->hasUrls()) return paths;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) paths << url.toLocalFile();
    return paths;
}

// Takes the drag as a copy, whatever it proposes: the workbench reads or copies
// the files, and a move would let the file manager delete the originals.
// False, taking nothing, when the drag does not offer a copy.
inline bool AcceptAsCopy(QDropEvent* event) {
    if (!(event->possibleActions() & Qt::CopyAction)) return false;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

}  // namespace ziglet
