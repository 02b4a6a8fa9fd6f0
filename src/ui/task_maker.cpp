#include "ui/task_maker.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>

#include "tasks/task_file.h"
#include "ui/graphic_button.h"
#include "ui/graphic_label.h"
#include "ui/panel_window.h"
#include "ui/program_editor.h"
#include "ui/program_files.h"
#include "ui/ui_fonts.h"
#include "ui/workbench_host.h"

namespace ziglet {

namespace {

QLabel* Caption(const QString& text, const QRect& place, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(WorkbenchFont(13, true));
    label->setGeometry(place);
    return label;
}

}  // namespace

QString NewTaskFileName(const QString& folder, const QString& title) {
    int highest = 0;
    static const QRegularExpression numbered(QStringLiteral("^(\\d+)-"));
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        const QRegularExpressionMatch m = numbered.match(name);
        if (m.hasMatch()) highest = std::max(highest, m.captured(1).toInt());
    }
    QString name;
    for (const QChar c : title.trimmed().toLower()) {
        if (c.isLetterOrNumber())
            name += c;
        else if ((c.isSpace() || c == u'-') && !name.endsWith(u'-'))
            name += u'-';
    }
    while (name.endsWith(u'-')) name.chop(1);
    if (name.isEmpty()) name = QStringLiteral("задание");
    return QStringLiteral("%1-%2.txt").arg(highest + 1, 2, 10, QChar(u'0')).arg(name.left(40));
}

TaskMaker::TaskMaker(PanelWindow& window)
    : ToolDialog(window, QRect(123, 87, 538, 468), QStringLiteral("Новое задание")),
      title_(new QLineEdit(this)),
      statement_(new QPlainTextEdit(this)),
      save_(new GraphicLabel(this)) {
    Caption(QStringLiteral("Название"), QRect(20, 40, 498, 22), this);
    title_->setGeometry(20, 64, 498, 28);
    title_->setFont(WorkbenchFont(13, false));
    title_->setMaxLength(60);
    Caption(QStringLiteral("Что нужно сделать"), QRect(20, 102, 498, 22), this);
    statement_->setGeometry(20, 126, 498, 200);
    statement_->setFont(WorkbenchFont(13, false));
    auto* note = new QLabel(
        QStringLiteral("Решением станет программа, которая сейчас в редакторе. Ученик её не "
                       "увидит: он увидит только то, что она рисует."),
        this);
    note->setFont(WorkbenchFont(12, false));
    note->setWordWrap(true);
    note->setGeometry(20, 334, 498, 60);
    MakeActionButton(save_, QStringLiteral("Сохранить задание"), QRect(164, 420, 210, 28),
                     QColor(90, 170, 60), QColor(60, 130, 40), [this] { Save(); });
    connect(closeButton(), &GraphicButton::MouseUp, this, [this] {
        if (!trying()) CloseTool();
    });
    connect(&trial_, &QFutureWatcher<TaskTarget>::finished, this, [this] { Tried(pending_); });
    setFocusProxy(title_);
}

void TaskMaker::Opening() {
    title_->clear();
    statement_->clear();
    save_->setEnabled(true);
}

void TaskMaker::Save() {
    if (trying()) return;
    const QString solution = window_.editor()->crLfText();
    if (title_->text().trimmed().isEmpty()) {
        window_.ShowMessage(QStringLiteral("Напишите название задания."));
        return;
    }
    if (solution.trimmed().isEmpty()) {
        window_.ShowMessage(
            QStringLiteral("Сначала напишите в редакторе программу — она станет решением."));
        return;
    }
    const QString folder = FolderBeside(window_, TasksFolder);
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        window_.ShowMessage(QStringLiteral("Не могу создать папку: ") + folder);
        return;
    }
    Task task;
    task.title = title_->text().trimmed();
    task.statement = statement_->toPlainText().trimmed().replace(u'\n', QStringLiteral("\r\n"));
    task.solution = solution;
    pending_ = trials_.filePath(QStringLiteral("задание.txt"));
    final_ = QDir(folder).filePath(NewTaskFileName(folder, task.title));
    if (!WriteFileSafely(pending_, TaskFileBytes(task))) {
        window_.ShowMessage(QStringLiteral("Не могу сохранить файл: ") + final_);
        return;
    }
    save_->setEnabled(false);
    // The solution runs in ziglet-run, off the window's thread.
    trial_.setFuture(QtConcurrent::run(MakeTaskTarget, pending_, window_.host().ProgramFolder()));
}

void TaskMaker::Tried(const QString& path) {
    save_->setEnabled(true);
    QFile file(path);
    if (trial_.result().image.isNull()) {
        window_.ShowMessage(
            QStringLiteral("Решение не работает: запустите программу и исправьте ошибку."));
        return;
    }
    if (!file.open(QIODevice::ReadOnly) || !WriteFileSafely(final_, file.readAll())) {
        window_.ShowMessage(QStringLiteral("Не могу сохранить файл: ") + final_);
        return;
    }
    Finish();
    emit Made(final_);
}

}  // namespace ziglet
