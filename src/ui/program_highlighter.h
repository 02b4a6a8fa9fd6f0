// Colours for the program text in the editor: keywords, numbers, texts in
// double quotes, comments, labels, braces and the names the program declares
// with "переменная" and "картинка". Formats only: the text, the caret and undo
// are the document's business and stay untouched.
#pragma once

#include <QSet>
#include <QStringView>
#include <QSyntaxHighlighter>
#include <vector>

#include "ui/word_palette.h"

namespace ziglet {

struct WordSpan {
    int start;
    int length;
    WordKind kind;
    bool operator==(const WordSpan&) const = default;
};

// The coloured parts of one editor line, left to right; `names` are the
// declared names in lower case. Uncoloured text keeps the editor's colour.
std::vector<WordSpan> ColouredSpans(QStringView line, const QSet<QString>& names);

// How the editor writes a word of a style.
QTextCharFormat WordFormat(const WordStyle& style);

// The name a line declares ("переменная кот" gives "кот"), lower case, or empty.
QString DeclaredName(QStringView line);
// The label a line makes ("круг:" gives "круг"), as written, or empty.
QString LabelName(QStringView line);

class ProgramHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit ProgramHighlighter(QTextDocument* document);
    ~ProgramHighlighter() override;

    const QSet<QString>& declaredNames() const { return names_; }
    // How each kind of word is written; the usual palette until another is set.
    const WordPalette& palette() const { return palette_; }
    void setPalette(const WordPalette& palette);

protected:
    void highlightBlock(const QString& text) override;

private:
    // At an edit, before the edited lines are coloured: when the declared
    // names changed, the other lines that use the names that came or went
    // are coloured again.
    void UpdateNames(int position, int removed, int added);

    QSet<QString> names_;
    WordPalette palette_;
};

}  // namespace ziglet
