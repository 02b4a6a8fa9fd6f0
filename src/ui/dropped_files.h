// Files dragged from a file manager: the local paths a drag carries.
#pragma once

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

}  // namespace ziglet
