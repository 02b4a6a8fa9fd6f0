#include "platform/files.h"

#include <QDir>
#include <QFileInfo>

#include "platform/regular_file.h"

namespace ziglet {

namespace {

bool IsKind(const QString& path, EntryKind kind) {
    return kind == EntryKind::File ? IsRegularFile(path) : QFileInfo(path).isDir();
}

// Everything after the last "/" (the whole text when there is none) and what comes before it.
void SplitLast(const QString& path, QString& head, QString& tail) {
    const qsizetype slash = path.lastIndexOf(u'/');
    head = slash < 0 ? QString() : path.left(slash);
    tail = path.mid(slash + 1);
}

}  // namespace

QString FindEntry(const QString& folder, const QString& name, EntryKind kind) {
    if (name.isEmpty() || name.contains(u'/')) return QString();
    const QString exact = folder + u'/' + name;
    if (IsKind(exact, kind)) return exact;
    const QDir::Filters filters =
        QDir::Hidden | QDir::NoDotAndDotDot | (kind == EntryKind::File ? QDir::Files : QDir::Dirs);
    // Names copied from some systems keep letters such as "й" in two code points.
    const QString wanted = name.normalized(QString::NormalizationForm_C);
    const QStringList entries = QDir(folder).entryList(filters, QDir::Name);
    // A listing of files may hold links to FIFOs and devices.
    for (const QString& entry : entries)
        if (entry.normalized(QString::NormalizationForm_C).compare(wanted, Qt::CaseInsensitive) ==
                0 &&
            IsKind(folder + u'/' + entry, kind))
            return folder + u'/' + entry;
    return QString();
}

QStringList RegularFileNames(const QString& folder, QDir::SortFlags sort) {
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, sort);
    // The listing keeps links to FIFOs and devices.
    names.removeIf([&](const QString& name) { return !IsRegularFile(folder + u'/' + name); });
    return names;
}

bool IsPlainFileName(const QString& name) {
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && name != u"." &&
           name != u"..";
}

QString ResourcePath(const QString& programFolder, const QString& folder, const QString& name) {
    return programFolder + u'/' + folder + u'/' + name;
}

QString FindResourceFile(const QString& programFolder, const QString& folder, const QString& name) {
    if (!IsPlainFileName(name)) return QString();
    const QString found = FindEntry(programFolder, folder, EntryKind::Folder);
    return found.isEmpty() ? QString() : FindEntry(found, name, EntryKind::File);
}

QString FindResourcePath(const QString& resourcePath) {
    QString rest, name, programFolder, folder;
    SplitLast(resourcePath, rest, name);
    SplitLast(rest, programFolder, folder);
    if (rest.isEmpty() || folder.isEmpty()) return QString();
    return FindResourceFile(programFolder, folder, name);
}

}  // namespace ziglet
