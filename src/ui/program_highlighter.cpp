#include "ui/program_highlighter.h"

#include <QTextDocument>
#include <vector>

#include "words/keywords.h"

namespace ziglet {

namespace {

// The coloured words of the language, lower case; the words of a phrase stand
// apart by blanks. Phrases are tried before words, so that "поднять перо" is
// one keyword.
struct ColouredWords {
    std::vector<QStringView> phrases;
    std::vector<QStringView> words;
    std::vector<QStringView> properties;  // written after a point: кот.угол, черепаха.x
};

// The first word of "перейти к", however many blanks follow it.
constexpr Keyword JumpWord = Listed(u"перейти");

const ColouredWords& Coloured() {
    static const ColouredWords coloured = [] {
        ColouredWords c;
        for (const Word& word : LanguageWords) {
            const Colouring colour = word.colour;
            if (colour == Colouring::Starts) {
                for (const char16_t* start : word.starts)
                    if (start) c.phrases.push_back(QStringView(start));
                continue;
            }
            for (const char16_t* spelling : word.spellings) {
                if (!spelling) continue;
                const QStringView text(spelling);
                if (colour == Colouring::AfterPoint || colour == Colouring::Both)
                    c.properties.push_back(text);
                if (colour == Colouring::Alone || colour == Colouring::Both)
                    (text.contains(u' ') ? c.phrases : c.words).push_back(text);
            }
        }
        return c;
    }();
    return coloured;
}

bool IsWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

// The length of ".bmp" and the like at `at`, or 0.
int FileExtensionLength(QStringView code, int at) {
    if (at >= code.size() || code[at] != u'.') return 0;
    int stop = at + 1;
    while (stop < code.size() && IsWordCharacter(code[stop])) ++stop;
    const QStringView extension = code.mid(at + 1, stop - at - 1);
    for (const char16_t* known : {u"bmp", u"gif", u"jpg", u"jpeg", u"png", u"wav"})
        if (extension.compare(QStringView(known), Qt::CaseInsensitive) == 0) return stop - at;
    return 0;
}

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

bool Contains(const std::vector<QStringView>& list, QStringView word) {
    for (QStringView entry : list)
        if (word.compare(entry, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The length of `phrase` at `at` in `line`, blanks between its words allowed
// to be several, when it ends at a word's end; 0 when it is not there.
int PhraseLength(QStringView line, int at, QStringView phrase) {
    int i = at;
    for (qsizetype p = 0; p < phrase.size(); ++p) {
        if (phrase[p] == u' ') {
            if (i >= line.size() || !IsBlank(line[i])) return 0;
            while (i < line.size() && IsBlank(line[i])) ++i;
            continue;
        }
        if (i >= line.size() || line[i].toLower() != phrase[p]) return 0;
        ++i;
    }
    if (i < line.size() && IsWordCharacter(line[i])) return 0;
    return i - at;
}

// A line holding a label alone: its first ":" is its last sign.
bool IsLabelLine(QStringView code) {
    const QStringView t = code.trimmed();
    return t.size() > 1 && t.indexOf(u':') == t.size() - 1;
}

QStringView WithoutComment(QStringView line) {
    const qsizetype quote = line.indexOf(u'\'');
    return quote < 0 ? line : line.left(quote);
}

// Whether a word of the line is one of the names: one look-up a word, however
// many names there are (a paste may declare thousands).
bool UsesAnyName(QStringView line, const QSet<QString>& names) {
    for (qsizetype i = 0; i < line.size();) {
        if (!IsWordCharacter(line[i])) {
            ++i;
            continue;
        }
        qsizetype stop = i + 1;
        while (stop < line.size() && IsWordCharacter(line[stop])) ++stop;
        if (names.contains(line.mid(i, stop - i).toString().toLower())) return true;
        i = stop;
    }
    return false;
}

}  // namespace

QTextCharFormat WordFormat(const WordStyle& style) {
    QTextCharFormat format;
    format.setForeground(style.colour);
    if (style.bold) format.setFontWeight(QFont::Bold);
    if (style.italic) format.setFontItalic(true);
    if (style.underline) format.setFontUnderline(true);
    return format;
}

QString LabelName(QStringView line) {
    const QStringView code = WithoutComment(line);
    if (!IsLabelLine(code)) return {};
    const QStringView t = code.trimmed();
    return t.first(t.size() - 1).trimmed().toString();
}

QString DeclaredName(QStringView line) {
    QStringView t = WithoutComment(line).trimmed();
    for (const Keyword& declaring : {keyword::Variable, keyword::Picture}) {
        const QStringView k = declaring.Text();
        if (!t.startsWith(k, Qt::CaseInsensitive)) continue;
        const QStringView name = t.mid(k.size()).trimmed();
        if (name.isEmpty() || t.size() == k.size() || !IsBlank(t[k.size()])) return {};
        return name.toString().toLower();
    }
    return {};
}

std::vector<WordSpan> ColouredSpans(QStringView line, const QSet<QString>& names) {
    std::vector<WordSpan> found;
    const QStringView code = WithoutComment(line);
    const int end = int(code.size());
    const WordSpan comment{end, int(line.size()) - end, WordKind::Comment};
    if (IsLabelLine(code)) {
        const QStringView label = code.trimmed();
        found.push_back({int(label.data() - code.data()), int(label.size()), WordKind::Label});
        if (comment.length) found.push_back(comment);
        return found;
    }
    bool labelNext = false;  // the word after "перейти к" names a label
    for (int i = 0; i < end;) {
        const QChar c = code[i];
        if (c == u'"') {
            const qsizetype close = code.indexOf(u'"', i + 1);
            const int stop = close < 0 ? end : int(close) + 1;
            found.push_back({i, stop - i, WordKind::Text});
            i = stop;
        } else if (c == u'{' || c == u'}') {
            found.push_back({i, 1, WordKind::Brace});
            ++i;
        } else if (c.isDigit() || (c == u'.' && i + 1 < end && code[i + 1].isDigit() &&
                                   (i == 0 || !IsWordCharacter(code[i - 1])))) {
            int stop = i + 1;
            while (stop < end &&
                   (code[stop].isDigit() || code[stop] == u'.' ||
                    (code[stop] == u',' && stop + 1 < end && code[stop + 1].isDigit())))
                ++stop;
            // A number that runs on into letters is part of a name (x1, 2кот).
            if (stop < end && IsWordCharacter(code[stop])) {
                while (stop < end && IsWordCharacter(code[stop])) ++stop;
            } else {
                found.push_back({i, stop - i, WordKind::Number});
            }
            i = stop;
        } else if (IsWordCharacter(c)) {
            int length = 0;
            for (QStringView phrase : Coloured().phrases)
                if ((length = PhraseLength(code, i, phrase))) break;
            int stop = i + 1;
            while (stop < end && IsWordCharacter(code[stop])) ++stop;
            const QStringView word = code.mid(i, stop - i);
            if (const int file = FileExtensionLength(code, stop)) {
                i = stop + file;  // кот.bmp names a file, not the picture
                continue;
            }
            const bool property = i > 0 && code[i - 1] == u'.';
            if (labelNext) {
                found.push_back({i, stop - i, WordKind::Label});
                labelNext = false;
            } else if (length) {
                found.push_back({i, length, WordKind::Keyword});
                labelNext =
                    code.mid(i, JumpWord.Length()).compare(JumpWord.Text(), Qt::CaseInsensitive) ==
                    0;
                stop = i + length;
            } else if (property && Contains(Coloured().properties, word)) {
                found.push_back({i - 1, stop - i + 1, WordKind::Keyword});
            } else if (Contains(Coloured().words, word)) {
                found.push_back({i, stop - i, WordKind::Keyword});
            } else if (names.contains(word.toString().toLower())) {
                found.push_back({i, stop - i, WordKind::Name});
            }
            i = stop;
        } else {
            ++i;
        }
    }
    if (comment.length) found.push_back(comment);
    return found;
}

ProgramHighlighter::ProgramHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(static_cast<QObject*>(nullptr)),
      palette_(PaletteOf(PaletteChoice::Usual)) {
    setParent(document);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        if (const QString name = DeclaredName(block.text()); !name.isEmpty()) names_.insert(name);
    // Connected before the base class takes the document, so that the names
    // are new when it colours the edited lines, and those are coloured once.
    connect(document, &QTextDocument::contentsChange, this, &ProgramHighlighter::UpdateNames);
    setDocument(document);
}

ProgramHighlighter::~ProgramHighlighter() {
    // The base class takes its formats away when it goes, which is an edit this
    // object must no longer hear.
    if (document()) disconnect(document(), nullptr, this, nullptr);
}

void ProgramHighlighter::setPalette(const WordPalette& palette) {
    palette_ = palette;
    rehighlight();
}

void ProgramHighlighter::highlightBlock(const QString& text) {
    for (const WordSpan& span : ColouredSpans(text, names_))
        setFormat(span.start, span.length, WordFormat(palette_[span.kind]));
}

void ProgramHighlighter::UpdateNames(int position, int /*removed*/, int added) {
    QSet<QString> names;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        // Most lines declare nothing: a cheap look at the first letter first.
        const QStringView t = QStringView(text).trimmed();
        if (t.isEmpty() || (t[0].toLower() != keyword::Variable.Text().front() &&
                            t[0].toLower() != keyword::Picture.Text().front()))
            continue;
        if (const QString name = DeclaredName(text); !name.isEmpty()) names.insert(name);
    }
    if (names == names_) return;
    QSet<QString> changed = names;
    changed.unite(names_);
    changed.subtract(QSet<QString>(names).intersect(names_));
    names_ = std::move(names);
    // The edited lines are the base class's to colour, right after this.
    const int editedFrom = document()->findBlock(position).position();
    const int editedTo = document()->findBlock(position + added).position();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block.position() >= editedFrom && block.position() <= editedTo) continue;
        if (UsesAnyName(block.text(), changed)) rehighlightBlock(block);
    }
}

}  // namespace ziglet
