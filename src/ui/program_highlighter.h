// Colours for the program text in the editor: keywords, numbers, texts in
// double quotes, comments, labels, braces and the names the program declares
// with "переменная" and "картинка". Formats only: the text, the caret and undo
// are the document's business and stay untouched.
#pragma once

#include <QColor>
#include <QSet>
#include <QStringView>
#include <QSyntaxHighlighter>
#include <vector>

namespace ziglet {

enum class WordKind { Keyword, Number, Text, Comment, Label, Brace, Name };

// The colour of each kind; every one reads on the editor's light grey.
QColor WordColour(WordKind kind);
inline constexpr WordKind AllWordKinds[] = {WordKind::Keyword, WordKind::Number, WordKind::Text,
                                            WordKind::Comment, WordKind::Label,  WordKind::Brace,
                                            WordKind::Name};

struct WordSpan {
    int start;
    int length;
    WordKind kind;
    bool operator==(const WordSpan&) const = default;
};

// The coloured parts of one editor line, left to right; `names` are the
// declared names in lower case. Uncoloured text keeps the editor's colour.
std::vector<WordSpan> ColouredSpans(QStringView line, const QSet<QString>& names);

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

protected:
    void highlightBlock(const QString& text) override;

private:
    // At an edit, before the edited lines are coloured: when the declared
    // names changed, the other lines that use the names that came or went
    // are coloured again.
    void UpdateNames(int position, int removed, int added);

    QSet<QString> names_;
};

}  // namespace ziglet
