#include "core/slip_hints.h"

#include <QDir>

#include "core/closeness.h"

namespace ziglet {

QString MaybeHint(const QString& word) {
    return QStringLiteral("Может быть, «") + word + QStringLiteral("»?");
}

QString FileHint(Machine& m, const QString& folder, const QString& name) {
    const QStringList files =
        QDir(m.workbench.ProgramFolder() + u'/' + folder).entryList(QDir::Files, QDir::Name);
    std::vector<QStringList> candidates;
    candidates.reserve(files.size());
    for (const QString& file : files) candidates.push_back({file.toLower()});
    const std::optional<QString> nearest = NearestWord(name.trimmed().toLower(), candidates);
    if (!nearest) return {};
    // Offered as the folder writes it.
    for (const QString& file : files)
        if (file.toLower() == *nearest) return MaybeHint(file);
    return {};
}

}  // namespace ziglet
