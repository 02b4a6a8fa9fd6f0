#include "core/slip_hints.h"

#include <QDir>

#include "core/closeness.h"
#include "platform/files.h"

namespace ziglet {

QString MaybeHint(const QString& word) {
    return QStringLiteral("Может быть, «") + word + QStringLiteral("»?");
}

QString FileHint(Machine& m, const QString& folder, const QString& name) {
    // The folder and its files as the run would find them: any case, regular files only.
    const QString found = FindEntry(m.workbench.ProgramFolder(), folder, EntryKind::Folder);
    if (found.isEmpty()) return {};
    const QStringList files = RegularFileNames(found, QDir::Name);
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
