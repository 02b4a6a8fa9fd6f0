/*
 * Builds the teacher's new-task dialog and saves a task only after its own solution passes it.
 * Save checks the fields, writes them out as a task file's text and parses that with ParseTask,
 * writes the result into a temporary folder and starts trial_, a TaskChecker, on it with the
 * editor's program. Tried, on Finished, copies the tried file into Задания under a numbered name
 * and emits Made. pending_ and final_ carry the two paths from Save to Tried, and the save button
 * stays disabled in between.
 */
#include "ui/task_maker.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "tasks/task_file.h"
#include "ui/graphic_button.h"
#include "ui/graphic_label.h"
#include "ui/panel_window.h"
#include "ui/program_editor.h"
#include "ui/program_files.h"
#include "ui/task_runner.h"
#include "ui/ui_fonts.h"
#include "ui/workbench_host.h"

namespace ziglet {

namespace {

// A bold caption at a fixed place; the dialog is laid out with absolute geometry, not layouts.
QLabel* Caption(const QString& text, const QRect& place, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(WorkbenchFont(13, true));
    label->setGeometry(place);
    return label;
}

}  // namespace

// The number is one past the highest leading number among the folder's file names: 01-круг.txt and
// 07-дом.txt give 08. Letters and digits are kept, lower-cased; each run of spaces or dashes
// becomes one dash, other characters are dropped and trailing dashes removed, so " Мой  Дом! "
// gives "мой-дом" and the name "08-мой-дом.txt". A title with nothing left becomes "задание"; the
// name is cut to 40 characters and the number padded to at least two digits.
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
      words_(new QLineEdit(this)),
      save_(new GraphicLabel(this)),
      trial_(new TaskChecker(this)) {
    Caption(QStringLiteral("Название"), QRect(20, 36, 498, 22), this);
    title_->setGeometry(20, 58, 498, 28);
    title_->setFont(WorkbenchFont(13, false));
    title_->setMaxLength(60);
    Caption(QStringLiteral("Что нужно сделать"), QRect(20, 92, 498, 22), this);
    statement_->setGeometry(20, 114, 498, 130);
    statement_->setFont(WorkbenchFont(13, false));
    Caption(QStringLiteral("Только эти команды (через запятую; пусто — любые)"),
            QRect(20, 250, 498, 22), this);
    words_->setGeometry(20, 272, 498, 28);
    words_->setFont(WorkbenchFont(13, false));
    words_->setPlaceholderText(QStringLiteral("вперед, направо, повторить"));
    Caption(QStringLiteral("Сравнить с решением:"), QRect(20, 308, 180, 22), this);
    // Save writes each checked box's text into the task's "Проверка:" field, so these labels are
    // the words ParseTask is given.
    const char* kinds[] = {"рисунок", "место", "текст"};
    for (int k = 0; k < 3; ++k) {
        checks_[k] = new QCheckBox(QString::fromUtf8(kinds[k]), this);
        checks_[k]->setFont(WorkbenchFont(13, false));
        checks_[k]->setGeometry(200 + 100 * k, 308, 100, 22);
    }
    auto* note = new QLabel(
        QStringLiteral("Решением станет программа, которая сейчас в редакторе. Ученик её не "
                       "увидит: он увидит только то, что она рисует."),
        this);
    note->setFont(WorkbenchFont(12, false));
    note->setWordWrap(true);
    note->setGeometry(20, 340, 498, 60);
    MakeActionButton(save_, QStringLiteral("Сохранить задание"), QRect(164, 420, 210, 28),
                     QColor(90, 170, 60), QColor(60, 130, 40), [this] { Save(); });
    // Closing is ignored while the solution's trial runs.
    connect(closeButton(), &GraphicButton::MouseUp, this, [this] {
        if (!trying()) CloseTool();
    });
    connect(trial_, &TaskChecker::Finished, this, &TaskMaker::Tried);
    setFocusProxy(title_);
}

bool TaskMaker::trying() const {
    return trial_->running();
}

void TaskMaker::Opening() {
    title_->clear();
    statement_->clear();
    words_->clear();
    // Each opening starts with only the first box, "рисунок", checked.
    for (QCheckBox* box : checks_) box->setChecked(box == checks_[0]);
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
    QStringList compared;
    for (QCheckBox* box : checks_)
        if (box->isChecked()) compared << box->text();
    if (compared.isEmpty()) {
        window_.ShowMessage(QStringLiteral("Отметьте, что сравнить с решением."));
        return;
    }
    // The fields as a teacher would write them, read back as every task is.
    QString fields = QStringLiteral("Проверка: ") + compared.join(QStringLiteral(", "));
    // The words line is written only when the field has text, so an empty field leaves any command
    // allowed.
    if (!words_->text().trimmed().isEmpty())
        fields += QStringLiteral("\r\nСлова: ") + words_->text().trimmed();
    Task task;
    // The fields and the solution are joined with CRLF as a task file would be and parsed as one;
    // any reason ParseTask gives stops the save.
    if (const QString why = ParseTask(fields + QStringLiteral("\r\nРешение:\r\n") + solution, task);
        !why.isEmpty()) {
        // The line is the dialog's, which the teacher never saw as lines.
        static const QRegularExpression line(QStringLiteral("^строка \\d+: "));
        // A reason such as "строка 2: …" is shown without its "строка 2: " prefix.
        window_.ShowMessage(QStringLiteral("Не получается сохранить задание: ") +
                            QString(why).remove(line));
        return;
    }
    task.title = title_->text().trimmed();
    // The statement's line breaks become CRLF, matching the line ends of the rest of the task's
    // text.
    task.statement = statement_->toPlainText().trimmed().replace(u'\n', QStringLiteral("\r\n"));
    const QString folder = FolderBeside(window_, TasksFolder);
    // mkpath also makes any missing parent folders.
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        window_.ShowMessage(QStringLiteral("Не могу создать папку: ") + folder);
        return;
    }
    // The task is written into the dialog's temporary folder first, so Задания gets a file only
    // after its solution passes; each Save writes the same pending file again.
    pending_ = trials_.filePath(QStringLiteral("задание.txt"));
    // The numbered name is chosen now, from the folder as it is before the trial.
    final_ = QDir(folder).filePath(NewTaskFileName(folder, task.title));
    if (!WriteFileSafely(pending_, TaskFileBytes(task))) {
        window_.ShowMessage(QStringLiteral("Не могу сохранить файл: ") + final_);
        return;
    }
    // Disabled until Tried, so a second click cannot start a second trial over the same pending
    // file.
    save_->setEnabled(false);
    // The solution must pass its own task, its words included.
    trial_->Start(pending_, solution, window_.host().ProgramFolder());
}

void TaskMaker::Tried(const CheckReport& report) {
    // Re-enabled whatever the outcome, so the teacher can change the solution and save again.
    save_->setEnabled(true);
    // trouble means there is no verdict at all: the check itself could not be done.
    if (!report.trouble.isEmpty()) {
        window_.ShowMessage(
            QStringLiteral("Решение не работает: запустите программу и исправьте ошибку."));
        return;
    }
    if (!report.passed) {
        window_.ShowMessage(QStringLiteral("Решение не проходит это задание: ") + report.reason);
        return;
    }
    // The tried bytes are copied unchanged, so the saved task is exactly the one whose solution
    // passed.
    QFile file(pending_);
    if (!file.open(QIODevice::ReadOnly) || !WriteFileSafely(final_, file.readAll())) {
        window_.ShowMessage(QStringLiteral("Не могу сохранить файл: ") + final_);
        return;
    }
    Finish();
    emit Made(final_);
}

}  // namespace ziglet
