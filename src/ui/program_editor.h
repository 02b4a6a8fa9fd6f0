// The program editor: plain text without wrapping, line numbers in a
// narrow margin at its left edge. To the rest of the system its text has CR LF
// line breaks and every offset is counted in that text.
#pragma once

#include <QPlainTextEdit>
#include <optional>

#include "ui/word_palette.h"

namespace ziglet {

class EditorOffers;
class LineNumberMargin;
class ProgramHighlighter;

class ProgramEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ProgramEditor(QWidget* parent = nullptr);

    QString crLfText() const;
    // Replaces the whole text as one edit (it can be undone with Ctrl+Z).
    void setCrLfText(const QString& text);
    int caretOffset() const;
    void setCaretOffset(int offset);
    QString selectedCrLfText() const;
    // Replaces the selection (or inserts at the caret); the caret ends after the text.
    void replaceSelection(const QString& text);

    // Offsets between the document (one character per line break) and the CR LF text.
    static int CrLfOffset(const QString& documentText, int position);
    static int DocumentPosition(const QString& crLfText, int offset);

    // Marks where a run stopped with a bar beside the line's number (red for
    // an error) until the text changes; the caret stays. Line 0 clears it.
    void MarkStopLine(int line, bool error);
    int stopLine() const { return stopLine_; }
    bool stopLineIsError() const { return stopError_; }

    // The size the settings chose, in points: the font's until a zoom, and
    // where Ctrl+0 returns.
    qreal settingFontSize() const { return settingFontSize_; }
    void setSettingFontSize(qreal points);
    // Ctrl+plus, Ctrl+minus and Ctrl+wheel: the font grows or shrinks by a
    // point a step, within MinZoom and MaxZoom; the size holds until the
    // workbench closes or the settings choose another.
    static constexpr qreal MinZoom = 8;
    static constexpr qreal MaxZoom = 48;
    void Zoom(int steps);
    bool zoomed() const { return font().pointSizeF() != settingFontSize_; }

    // The words and files offered while typing.
    EditorOffers* offers() const { return offers_; }

    // The palette and the reading font that "Настройки" chose; the font's
    // size, zoomed or not, stays.
    void setPaletteChoice(PaletteChoice choice);
    PaletteChoice paletteChoice() const { return paletteChoice_; }
    const WordPalette& wordPalette() const { return PaletteOf(paletteChoice_); }
    void setReadingFont(bool on);
    bool readingFont() const { return readingFont_; }
    ProgramHighlighter* highlighter() const { return highlighter_; }

    int lineNumberWidth() const;
    void paintLineNumbers(QPaintEvent* event);

signals:
    // F5: a run is requested as by the Run button.
    void RunRequested();
    // Ctrl+H, on any keyboard layout: the dialog "История".
    void HistoryRequested();
    // A file from a file manager was dropped on the editor; text drags are
    // the editor's own.
    void FileDropped(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void UpdateMargin();
    void SetFontSize(qreal points);
    // The zoom a key asks for: +1, -1, 0 for Ctrl+0; none for other keys.
    static std::optional<int> ZoomKey(const QKeyEvent& event);

    LineNumberMargin* margin_;
    EditorOffers* offers_;
    ProgramHighlighter* highlighter_;
    PaletteChoice paletteChoice_ = PaletteChoice::Usual;
    bool readingFont_ = false;
    qreal settingFontSize_;
    int wheelZoom_ = 0;  // the wheel's turn not yet a whole step
    mutable QString cache_;
    mutable bool cacheValid_ = false;
    int stopLine_ = 0;
    bool stopError_ = false;
    QString stopText_;  // the text the mark belongs to
};

}  // namespace ziglet
