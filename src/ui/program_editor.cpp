/*
 * Presents a plain text edit to the rest of the program as CR LF text with CR LF offsets, while
 * the document itself keeps one "\n" per line break. crLfText caches that conversion until
 * contentsChange marks it stale, and CrLfOffset and DocumentPosition translate positions between
 * the two forms. A child margin widget is painted by paintLineNumbers and placed by UpdateMargin
 * when the line count, size or font changes. Key, wheel and input-method events pass through run,
 * history, zoom and offer handling before the base editor sees them, and file drags become
 * FileDropped.
 */
#include "ui/program_editor.h"

#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QWheelEvent>

#include "platform/keys.h"
#include "ui/dropped_files.h"
#include "ui/editor_offers.h"
#include "ui/program_highlighter.h"
#include "ui/ui_fonts.h"

namespace ziglet {

namespace {

constexpr QRgb MarginColour = qRgb(221, 224, 236);
constexpr QRgb NumberColour = qRgb(128, 136, 170);
constexpr QRgb CurrentNumberColour = qRgb(64, 72, 140);
// Width in pixels of the strong bar at the margin's left edge on the stop line; the rest of that
// line's margin gets the lighter tint.
constexpr int StopBarWidth = 4;

// Text as the document takes it: every kind of line break becomes one "\n".
QString DocumentText(QString text) {
    // CR LF must go before lone CR, or "a\r\nb" would become "a\n\nb", two breaks instead of one.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    // QPlainTextEdit's selectedText reports block breaks as U+2029, which these lines turn back
    // into "\n".
    text.replace(QChar::LineSeparator, u'\n');
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

// The text is expected to hold no CR of its own, as DocumentText and the document leave none; n
// breaks make it n characters longer.
QString CrLf(QString text) {
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

}  // namespace

// Holds no state of its own: it asks the editor for its width and hands its painting to the
// editor.
class LineNumberMargin : public QWidget {
public:
    explicit LineNumberMargin(ProgramEditor* editor) : QWidget(editor), editor_(editor) {
        setCursor(Qt::ArrowCursor);
    }
    QSize sizeHint() const override { return {editor_->lineNumberWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent* event) override { editor_->paintLineNumbers(event); }

private:
    ProgramEditor* editor_;
};

ProgramEditor::ProgramEditor(QWidget* parent)
    : QPlainTextEdit(parent),
      margin_(new LineNumberMargin(this)),
      offers_(new EditorOffers(this)),
      highlighter_(new ProgramHighlighter(document())),
      settingFontSize_(EditorFont().pointSizeF()) {
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setWordWrapMode(QTextOption::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFont(EditorFont());
    setPaletteChoice(PaletteChoice::Usual);
    // The cache is only marked stale here; crLfText rebuilds it on its next call.
    connect(document(), &QTextDocument::contentsChange, this, [this] { cacheValid_ = false; });
    // More lines can need another digit: going from 99 to 100 lines widens the margin from two
    // digit widths to three.
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { UpdateMargin(); });
    // A nonzero dy means the view scrolled, and the margin scrolls by the same pixels; otherwise
    // only the strip beside the updated rectangle is repainted.
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
        if (dy)
            margin_->scroll(0, dy);
        else
            margin_->update(0, rect.y(), margin_->width(), rect.height());
    });
    // The caret's line number is drawn in a darker colour, so every caret move repaints the
    // margin.
    connect(this, &QPlainTextEdit::cursorPositionChanged, margin_, qOverload<>(&QWidget::update));
    // Qt also reports changes of format; only a change of the text clears the mark.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // The mark is cleared on the first textChanged whose text differs from the snapshot; once
        // stopLine_ is 0, later changes skip the comparison.
        if (stopLine_ != 0 && crLfText() != stopText_) MarkStopLine(0, false);
    });
    // Sets the first left margin, two digit widths wide for the one-line empty document.
    UpdateMargin();
}

// Returns the cached conversion while no contentsChange has come since it was built; the mutable
// members let a const call rebuild it.
QString ProgramEditor::crLfText() const {
    if (!cacheValid_) {
        cache_ = CrLf(toPlainText());
        cacheValid_ = true;
    }
    return cache_;
}

void ProgramEditor::setCrLfText(const QString& text) {
    // One edit block, so that the change is seen once, not as a removal and an insertion.
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(DocumentText(text));
    cursor.endEditBlock();
    // The edit leaves the cursor after the inserted text; it is moved to the start before it
    // becomes the caret.
    cursor.setPosition(0);
    setTextCursor(cursor);
}

// Each block before the caret's adds one CR to the count: position 7 in block 2, the third line,
// gives CR LF offset 9.
int ProgramEditor::caretOffset() const {
    const int position = textCursor().position();
    return position + document()->findBlock(position).blockNumber();
}

// The offset is clamped to the CR LF length before it is mapped, so a negative or too large offset
// lands at the start or the end.
void ProgramEditor::setCaretOffset(int offset) {
    const QString text = crLfText();
    offset = std::clamp(offset, 0, int(text.size()));
    QTextCursor cursor = textCursor();
    cursor.setPosition(DocumentPosition(text, offset));
    setTextCursor(cursor);
}

// Block breaks inside the selection arrive as U+2029, go to "\n" in DocumentText and then to
// "\r\n".
QString ProgramEditor::selectedCrLfText() const {
    return CrLf(DocumentText(textCursor().selectedText()));
}

// With a selection, insertText replaces it; with none, it inserts at the caret. setTextCursor then
// shows the caret after the text.
void ProgramEditor::replaceSelection(const QString& text) {
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.insertText(DocumentText(text));
    cursor.endEditBlock();
    setTextCursor(cursor);
}

// Each "\n" before the position adds one: in "ab\ncd", position 4, before "d", has one break
// before it and maps to 5 in "ab\r\ncd".
int ProgramEditor::CrLfOffset(const QString& documentText, int position) {
    position = std::clamp(position, 0, int(documentText.size()));
    return position + int(QStringView(documentText).left(position).count(u'\n'));
}

int ProgramEditor::DocumentPosition(const QString& crLfText, int offset) {
    offset = std::clamp(offset, 0, int(crLfText.size()));
    // Offset 5 in "ab\r\ncd" has one whole pair before it and gives 4. Offset 3 counts no pair yet
    // but sits between CR and LF, so it becomes 2, the end of "ab".
    int position = offset - int(QStringView(crLfText).left(offset).count(QStringLiteral("\r\n")));
    // Between CR and LF: the end of that line.
    if (offset > 0 && offset < crLfText.size() && crLfText[offset - 1] == u'\r' &&
        crLfText[offset] == u'\n')
        --position;
    return position;
}

void ProgramEditor::MarkStopLine(int line, bool error) {
    if (line == stopLine_ && error == stopError_) return;
    stopLine_ = std::max(line, 0);
    stopError_ = error && line > 0;
    // The snapshot is the CR LF text at marking time; textChanged compares against it.
    stopText_ = stopLine_ > 0 ? crLfText() : QString();
    margin_->update();
}

// The same colours go into every colour group, so the editor looks the same when inactive or
// disabled.
void ProgramEditor::setPaletteChoice(PaletteChoice choice) {
    paletteChoice_ = choice;
    const WordPalette& colours = PaletteOf(choice);
    QPalette p = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Text, colours.text);
        p.setColor(group, QPalette::Base, colours.background);
    }
    setPalette(p);
    highlighter_->setPalette(colours);
    if (margin_) margin_->update();  // the marks of a stop follow the palette
}

// The point size in use before the switch, zoomed or not, is set on the new font.
void ProgramEditor::setReadingFont(bool on) {
    readingFont_ = on;
    const qreal points = font().pointSizeF();
    QFont f = on ? ReadingFont(points) : EditorFont();
    f.setPointSizeF(points);
    setFont(f);
}

// Sets the remembered size and the current font together, so a zoom in effect is dropped.
void ProgramEditor::setSettingFontSize(qreal points) {
    settingFontSize_ = points;
    SetFontSize(points);
}

// One point per step, clamped: at 47 points, Zoom(3) gives 48, the upper bound.
void ProgramEditor::Zoom(int steps) {
    SetFontSize(std::clamp(font().pointSizeF() + steps, MinZoom, MaxZoom));
}

// setFont raises a FontChange, which changeEvent answers with UpdateMargin, since digit width and
// line height change.
void ProgramEditor::SetFontSize(qreal points) {
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}

std::optional<int> ProgramEditor::ZoomKey(const QKeyEvent& event) {
    // Plus is shifted on most keyboards: Ctrl+Shift+= is Ctrl+plus too.
    const Qt::KeyboardModifiers mods =
        event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    // Keypad is ignored as well, so Ctrl with keypad plus, minus or 0 zooms too; Alt or Meta
    // alongside Ctrl gives no zoom.
    if (mods != Qt::ControlModifier) return std::nullopt;
    switch (event.key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            return 1;
        case Qt::Key_Minus:
            return -1;
        case Qt::Key_0:
            return 0;
        default:
            return std::nullopt;
    }
}

// At least two digits: 7 lines still reserve the width of "99", and 1000 lines take four digit
// widths, plus 8 pixels of padding.
int ProgramEditor::lineNumberWidth() const {
    const int digits = std::max(2, int(QString::number(blockCount()).size()));
    return 8 + fontMetrics().horizontalAdvance(u'9') * digits;
}

// The viewport moves right by the margin's width, and the margin is laid over that strip at the
// contents' left edge, as tall as the viewport.
void ProgramEditor::UpdateMargin() {
    setViewportMargins(lineNumberWidth(), 0, 0, 0);
    const QRect r = contentsRect();
    margin_->setGeometry(r.left(), r.top(), lineNumberWidth(), viewport()->height());
}

// Walks the blocks from the first visible one until the bottom of the repainted rectangle, adding
// each block's height. contentOffset puts the first top in viewport coordinates, which the margin
// shares.
void ProgramEditor::paintLineNumbers(QPaintEvent* event) {
    QPainter painter(margin_);
    painter.fillRect(event->rect(), QColor(MarginColour));
    painter.setFont(font());
    const int current = textCursor().blockNumber();
    QTextBlock block = firstVisibleBlock();
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    const int lineHeight = fontMetrics().height();
    while (block.isValid() && top <= event->rect().bottom()) {
        if (block.isVisible()) {
            // stopLine_ counts from 1, block numbers from 0.
            if (block.blockNumber() + 1 == stopLine_) {
                const StopMarks& marks = wordPalette().marks;
                painter.fillRect(0, top, margin_->width(), lineHeight,
                                 stopError_ ? marks.errorTint : marks.stopTint);
                painter.fillRect(0, top, StopBarWidth, lineHeight,
                                 stopError_ ? marks.error : marks.stop);
            }
            painter.setPen(
                QColor(block.blockNumber() == current ? CurrentNumberColour : NumberColour));
            // The 4 pixels keep the numbers off the text's edge.
            painter.drawText(0, top, margin_->width() - 4, lineHeight, Qt::AlignRight,
                             QString::number(block.blockNumber() + 1));
        }
        top += qRound(blockBoundingRect(block).height());
        block = block.next();
    }
}

// Order matters: editor commands come first (Ctrl+Tab, F5, Ctrl+H, zoom), then the offers may take
// the key, and only what remains reaches the base editor, inside Follow with the kind of edit it
// makes.
void ProgramEditor::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Tab && mods == Qt::ControlModifier) {
        // Ctrl+Tab puts ten spaces in place of the selection.
        replaceSelection(QStringLiteral("          "));
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_F5) {
        event->accept();
        emit RunRequested();
        return;
    }
    if (mods == Qt::ControlModifier && VirtualKeyCode(*event) == 'H') {
        event->accept();
        emit HistoryRequested();
        return;
    }
    // Ctrl+0 returns to the settings' size, not to a fixed size.
    if (const std::optional<int> zoom = ZoomKey(*event)) {
        event->accept();
        if (*zoom == 0)
            SetFontSize(settingFontSize_);
        else
            Zoom(*zoom);
        return;
    }
    if (offers_->TakeKey(*event)) {
        event->accept();
        return;
    }
    const QString text = event->text();
    using Edit = EditorOffers::Edit;
    // A printable first character counts as typing and Backspace or Delete as erasing; anything
    // else, caret moves included, is Other.
    const Edit edit = !text.isEmpty() && text.front().isPrint() ? Edit::Typed
                      : event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete
                          ? Edit::Erased
                          : Edit::Other;
    offers_->Follow(edit, [&] { QPlainTextEdit::keyPressEvent(event); });
}

// Only committed text counts as typing; preedit updates alone are Other.
void ProgramEditor::inputMethodEvent(QInputMethodEvent* event) {
    const EditorOffers::Edit edit =
        event->commitString().isEmpty() ? EditorOffers::Edit::Other : EditorOffers::Edit::Typed;
    offers_->Follow(edit, [&] { QPlainTextEdit::inputMethodEvent(event); });
}

void ProgramEditor::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        // Without Ctrl the leftover is dropped, so part of a turn from an earlier zoom does not
        // add to a later one.
        wheelZoom_ = 0;
        return QPlainTextEdit::wheelEvent(event);
    }
    // A notch is 120; a touchpad sends its turn in small parts.
    wheelZoom_ += event->angleDelta().y();
    // Integer division truncates toward zero: 200 gives one step and keeps 80, while -200 gives -1
    // and keeps -80.
    if (const int steps = wheelZoom_ / 120) {
        wheelZoom_ -= steps * 120;
        Zoom(steps);
    }
    event->accept();
}

void ProgramEditor::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    // The viewport's height changed, and the margin must match it.
    UpdateMargin();
}

void ProgramEditor::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) UpdateMargin();
}

void ProgramEditor::dragEnterEvent(QDragEnterEvent* event) {
    // Only drags carrying files are taken here; others, such as text drags, go to the base editor.
    if (DroppedFiles(event->mimeData()).isEmpty()) return QPlainTextEdit::dragEnterEvent(event);
    AcceptAsCopy(event);
}

void ProgramEditor::dragMoveEvent(QDragMoveEvent* event) {
    if (DroppedFiles(event->mimeData()).isEmpty()) return QPlainTextEdit::dragMoveEvent(event);
    AcceptAsCopy(event);
}

// One program at a time: the first file of the drop is opened.
void ProgramEditor::dropEvent(QDropEvent* event) {
    const QStringList files = DroppedFiles(event->mimeData());
    if (files.isEmpty()) return QPlainTextEdit::dropEvent(event);
    // If AcceptAsCopy reports false, no FileDropped is emitted.
    if (!AcceptAsCopy(event)) return;
    emit FileDropped(files.first());
}

}  // namespace ziglet
