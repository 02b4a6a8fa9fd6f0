#include "ui/game_snapshots.h"

#include <QDir>
#include <QFileInfo>

#include "platform/files.h"
#include "ui/game_screen.h"
#include "ui/graphic_button.h"
#include "ui/main_window.h"
#include "ui/message_panel.h"

namespace ziglet {

namespace {

const QString ProjectsFolder = QStringLiteral("Проекты");

}  // namespace

QString SaveGameSnapshot(const QImage& screen, const QString& programFolder,
                         const QDateTime& when) {
    QString folder = FindEntry(programFolder, ProjectsFolder, EntryKind::Folder);
    if (folder.isEmpty()) {
        folder = QDir(programFolder).filePath(ProjectsFolder);
        if (!QDir().mkpath(folder)) return QString();
    }
    // Colons are left out of the time: the name must also be valid on Windows.
    const QString stem =
        QStringLiteral("снимок ") + when.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    QString name = stem + QStringLiteral(".png");
    for (int n = 2; QFileInfo::exists(QDir(folder).filePath(name)); ++n)
        name = stem + QStringLiteral(" (%1).png").arg(n);
    return screen.save(QDir(folder).filePath(name), "PNG") ? name : QString();
}

QString SnapshotMessage(const QStringList& names) {
    QStringList saved;
    for (const QString& name : names)
        if (!name.isEmpty()) saved << name;
    QStringList lines;
    if (saved.size() == 1)
        lines << QStringLiteral("Картинка с экрана сохранена в папке Проекты:") << saved;
    else if (saved.size() > 1)
        lines << QStringLiteral("Картинки с экрана сохранены в папке Проекты:") << saved;
    if (saved.size() < names.size())
        lines << QStringLiteral("Картинку с экрана не удалось сохранить в папке Проекты.");
    return lines.join(QStringLiteral("\r\n"));
}

GameSnapshots::GameSnapshots(MainWindow& window) : QObject(&window), window_(window) {
    GraphicButton* button = window.gameScreen()->snapshotButton();
    connect(button, &GraphicButton::MouseUp, this, &GameSnapshots::Save);
    connect(&window, &MainWindow::AfterStop, this, &GameSnapshots::Report);
}

void GameSnapshots::Save() {
    names_ << SaveGameSnapshot(window_.machine().game, window_.host().ProgramFolder(),
                               QDateTime::currentDateTime());
}

void GameSnapshots::Report() {
    if (names_.isEmpty()) return;
    QString text = SnapshotMessage(names_);
    names_.clear();
    // A run that ended with a message keeps it: the snapshots are told below it.
    if (window_.messagePanel()->isVisible())
        text = window_.messagePanel()->text() + QStringLiteral("\r\n\r\n") + text;
    window_.ShowMessage(text);
}

}  // namespace ziglet
