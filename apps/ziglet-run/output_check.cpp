/*
 * Turns CheckOutputTarget's verdict on a path into a message for the user, where an empty message
 * means the file may be written. Why maps each refusal to its reason, and CheckOutput adds one
 * more refusal of its own for program-like names.
 */
#include "output_check.h"

#include <QFile>

#include "output.h"
#include "platform/output_file.h"

namespace ziglet {

namespace {

QString Why(OutputRefusal refusal) {
    switch (refusal) {
        // None yields an empty reason, which CheckOutput reads as permission.
        case OutputRefusal::None:
            break;
        case OutputRefusal::IsInput:
            return QStringLiteral("это файл программы");
        case OutputRefusal::NotRegular:
            return QStringLiteral("это не обычный файл");
        case OutputRefusal::NoFolder:
            return QStringLiteral("нет такой папки");
        case OutputRefusal::FolderReadOnly:
            return QStringLiteral("в эту папку нельзя записывать");
        case OutputRefusal::FileReadOnly:
            return QStringLiteral("файл защищён от записи");
    }
    return QString();
}

}  // namespace

QString CannotSave(const QByteArray& path) {
    // The name is escaped as output is, so a control character in a file name cannot act on the
    // terminal.
    return QStringLiteral("Не могу сохранить файл: ") + VisibleText(QFile::decodeName(path));
}

CheckedOutput CheckOutput(const QByteArray& path, std::span<const FileIdentity> inputs) {
    const OutputTarget target = CheckOutputTarget(path, inputs);
    QString why = Why(target.refusal);
    // Programs are .txt files: a page or a screen never takes such a name.
    if (why.isEmpty() &&
        (path.toLower().endsWith(".txt") || target.path.toLower().endsWith(".txt")))
        why = QStringLiteral("имя файла программы");
    // For "a.txt" this gives "Не могу сохранить файл: a.txt (имя файла программы)".
    return {target.path, why.isEmpty() ? QString() : CannotSave(path) + " (" + why + ')'};
}

}  // namespace ziglet
