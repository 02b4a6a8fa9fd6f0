/*
 * Shows the program lines around the next line in a floating panel. ShowAround fills the CodeLines
 * rows through the caller's text callback, marks the next line and resizes the panel to fit.
 * CodeLines paints each row with its number and elided text, and the next row in bold on a tinted
 * band. shownLines and nextLineText read the same rows back as strings.
 */
#include "ui/code_panel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QVBoxLayout>
#include <vector>

#include "ui/line_strip.h"
#include "ui/ui_fonts.h"

namespace ziglet {

namespace {

constexpr int RowHeight = 19;
const QColor NextBack(255, 200, 40, 70);
const QColor NumberColour(255, 210, 80);
const QColor OtherText(200, 206, 230);

}  // namespace

// The rows themselves, painted: the number, then the text as the child wrote it.
class CodeLines : public QWidget {
public:
    explicit CodeLines(QWidget* parent) : QWidget(parent) {
        // Clicks pass through the painted rows to the panel beneath them.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    struct Row {
        int number;
        QString text;
    };
    std::vector<Row> rows;
    int next = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QFont font = WorkbenchFont(14, false);
        const QFont bold = WorkbenchFont(14, true);
        // The number column is as wide as a bold marker and a four-digit number, so the text
        // starts at the same x on every row.
        const int numberWidth = QFontMetrics(bold).horizontalAdvance(QStringLiteral("▶ 0000 "));
        int y = 0;
        for (const Row& row : rows) {
            const bool isNext = row.number == next;
            const QRect box(0, y, width(), RowHeight);
            if (isNext) p.fillRect(box, NextBack);
            p.setFont(isNext ? bold : font);
            p.setPen(NumberColour);
            p.drawText(box.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       (isNext ? QStringLiteral("▶ ") : QStringLiteral("   ")) +
                           QString::number(row.number));
            p.setPen(isNext ? QColor(Qt::white) : OtherText);
            const QRect textBox = box.adjusted(numberWidth, 0, -2, 0);
            p.drawText(
                textBox, Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(p.font()).elidedText(row.text, Qt::ElideRight, textBox.width()));
            y += RowHeight;
        }
    }
};

CodePanel::CodePanel(QWidget* parent)
    : FloatingPanel(QString(), parent), lines_(new CodeLines(this)) {
    body()->addWidget(lines_);
    // The starting height fits eleven rows: (2*5+1)*19 + 40 = 249.
    resize(380, (2 * Around + 1) * RowHeight + 40);
}

void CodePanel::ShowAround(int line, int count, const std::function<QString(int)>& text) {
    line_ = line;
    setTitle(QStringLiteral("Следующая строка: %1").arg(line));
    lines_->rows.clear();
    lines_->next = line;
    for (int k = std::max(1, line - Around); k <= std::min(count, line + Around); ++k)
        lines_->rows.push_back({k, text(k)});
    lines_->setMinimumHeight(int(lines_->rows.size()) * RowHeight);
    resize(width(), int(lines_->rows.size()) * RowHeight + 40);
    lines_->update();
}

QString CodePanel::nextLineText() const {
    for (const CodeLines::Row& row : lines_->rows)
        if (row.number == line_) return LineStripText(row.number, row.text);
    // Empty when the line was not among the rows, for example a line beyond count.
    return {};
}

QStringList CodePanel::shownLines() const {
    QStringList shown;
    for (const CodeLines::Row& row : lines_->rows)
        shown << (row.number == line_ ? QStringLiteral("▶") : QString()) +
                     QString::number(row.number) + QStringLiteral(": ") + row.text;
    return shown;
}

}  // namespace ziglet
