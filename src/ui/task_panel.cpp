/*
 * Builds the task panel's widgets in one vertical body and keeps them in step with the desk's
 * calls. ShowTask resets everything for a new task, ShowTarget stores the drawn target,
 * ShowChecking disables the button while a check runs, and ShowReport shows stars, the reason and,
 * for a failed drawing, its differences. target_ keeps the last target, so the picture can go back
 * to it whenever no difference image is shown. The button and the switch only emit CheckWanted and
 * TargetSwitched; the panel starts no work itself.
 */
#include "ui/task_panel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "tasks/task.h"
#include "ui/small_screen.h"
#include "ui/task_runner.h"
#include "ui/ui_fonts.h"

namespace ziglet {

namespace {

constexpr int PanelWidth = 172;
constexpr int PanelHeight = 338;
// The picture's fixed box; TargetPicture is asked for an image of this size.
const QSize PictureSize(152, 114);

const QString Star = QStringLiteral("★");
const QString ShorterHint =
    QStringLiteral("Можно ли короче? Программа не длиннее решения получит вторую звезду.");

}  // namespace

TaskPanel::TaskPanel(QWidget* parent)
    : FloatingPanel(QStringLiteral("Задание"), parent),
      statement_(new QTextBrowser(this)),
      picture_(new QLabel(this)),
      legend_(new QLabel(QStringLiteral("красное — не хватает, синее — лишнее"), this)),
      check_(new QPushButton(QStringLiteral("Проверить"), this)),
      targetSwitch_(new QCheckBox(QStringLiteral("Образец"), this)),
      stars_(new QLabel(this)),
      verdict_(new QLabel(this)) {
    resize(PanelWidth, PanelHeight);
    statement_->setFont(WorkbenchFont(12, false));
    statement_->setFrameShape(QFrame::NoFrame);
    statement_->setFocusPolicy(Qt::NoFocus);
    statement_->setStyleSheet(
        QStringLiteral("QTextBrowser { background: transparent; color: white; }"));
    statement_->setCursor(Qt::ArrowCursor);
    picture_->setFixedSize(PictureSize);
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setStyleSheet(QStringLiteral("QLabel { background: black; }"));
    legend_->setFont(WorkbenchFont(10, false));
    legend_->setWordWrap(true);
    check_->setFont(WorkbenchFont(12, true));
    check_->setCursor(Qt::PointingHandCursor);
    // Typing stays in the editor after a check.
    check_->setFocusPolicy(Qt::NoFocus);
    targetSwitch_->setFocusPolicy(Qt::NoFocus);
    check_->setToolTip(QStringLiteral(" Запустить программу и сравнить с образцом "));
    targetSwitch_->setFont(WorkbenchFont(11, false));
    targetSwitch_->setStyleSheet(QStringLiteral("QCheckBox { color: white; }"));
    targetSwitch_->setToolTip(QStringLiteral(" Показывать образец бледно под рисунком "));
    // The target is shown on the game screen from the start, until the child unticks the box.
    targetSwitch_->setChecked(true);
    stars_->setFont(WorkbenchFont(18, true));
    verdict_->setFont(WorkbenchFont(11, false));
    verdict_->setWordWrap(true);
    verdict_->setStyleSheet(QStringLiteral("QLabel { color: white; }"));

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(check_);
    row->addWidget(targetSwitch_);
    auto* result = new QHBoxLayout;
    result->setContentsMargins(0, 0, 0, 0);
    result->addWidget(stars_);
    result->addWidget(verdict_, 1);
    // Stretch 1: the statement takes whatever height the fixed-size picture and the rows below
    // leave.
    body()->addWidget(statement_, 1);
    body()->addWidget(picture_, 0, Qt::AlignHCenter);
    body()->addWidget(legend_);
    body()->addLayout(row);
    body()->addLayout(result);
    connect(check_, &QPushButton::clicked, this, &TaskPanel::CheckWanted);
    connect(targetSwitch_, &QCheckBox::toggled, this, &TaskPanel::TargetSwitched);
}

void TaskPanel::ShowTask(const Task& task) {
    setTitle(task.title.isEmpty() ? QStringLiteral("Задание") : task.title);
    statement_->setPlainText(
        QString(task.statement).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The previous task's target is dropped at once, so it is not shown while the new one is
    // drawn.
    target_ = QImage();
    ShowPicture(QImage(), false);
    check_->setEnabled(true);
    stars_->clear();
    verdict_->clear();
}

void TaskPanel::ShowTarget(const QImage& target) {
    target_ = target;
    ShowPicture(target, false);
}

void TaskPanel::ShowChecking() {
    check_->setEnabled(false);
    stars_->clear();
    verdict_->setText(QStringLiteral("Проверяю…"));
}

void TaskPanel::ShowReport(const CheckReport& report) {
    check_->setEnabled(true);
    // The check itself failed: its text replaces the verdict, with no stars, and the picture goes
    // back to the target.
    if (!report.trouble.isEmpty()) {
        stars_->clear();
        verdict_->setText(report.trouble);
        ShowPicture(target_, false);
        return;
    }
    // Star repeated report.stars times: 2 gives ★★, 0 leaves the label empty.
    stars_->setText(Star.repeated(report.stars));
    QString text = report.reason;
    // A pass with fewer than two stars adds the hint about a shorter program.
    if (report.passed && report.stars < 2) text += u' ' + ShorterHint;
    verdict_->setText(text);
    // A drawing that passed needs no picture of its differences.
    if (!report.passed && !report.difference.isNull())
        ShowPicture(report.difference, true);
    else
        ShowPicture(target_, false);
}

QString TaskPanel::verdict() const {
    // Stars and text joined by a space, then trimmed, so a report without stars reads as its text
    // alone.
    return (stars_->text() + u' ' + verdict_->text()).trimmed();
}

bool TaskPanel::showsDifferences() const {
    // The legend is shown exactly when ShowPicture last showed differences; isHidden, not
    // isVisible, keeps the answer right while the panel itself is hidden.
    return !legend_->isHidden();
}

void TaskPanel::ShowPicture(const QImage& image, bool difference) {
    legend_->setVisible(difference);
    if (image.isNull()) {
        picture_->clear();
        return;
    }
    // ARGB32, so that each pixel can be read and written below as one QRgb.
    QImage layer = image.convertToFormat(QImage::Format_ARGB32);
    // The differences' white is their ground: cut to what differs, as the target is.
    if (difference) {
        for (int y = 0; y < layer.height(); ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(layer.scanLine(y));
            // Pixels of exactly opaque white become fully transparent, leaving only the marks that
            // differ before the image is laid on the colour passed next.
            for (int x = 0; x < layer.width(); ++x)
                if (row[x] == 0xFFFFFFFFu) row[x] = 0;
        }
    }
    // Differences are laid on white, the target on black.
    const QImage small = TargetPicture(layer, PictureSize.width(), PictureSize.height(),
                                       difference ? Qt::white : Qt::black);
    picture_->setPixmap(QPixmap::fromImage(small));
}

}  // namespace ziglet
