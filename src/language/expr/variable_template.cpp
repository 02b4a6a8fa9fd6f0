#include "expr/variable_template.h"

#include <QVarLengthArray>

#include "core/text.h"
#include "expr/occurrences.h"
#include "expr/preparation.h"

namespace ziglet {

namespace {

// Every character a variable's value may hold: values are numbers' texts
// (" 5", "-.25", "1E+20").
constexpr QStringView ValueCharacters = u"0123456789.E+- ";
bool IsValueCharacter(QChar c) {
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u'E' || c == u'+' || c == u'-' ||
           c == u' ';
}

// Marks stand for the values in a substituted text. They come from the private
// use area; a text or a name that holds one is prepared in full.
constexpr char16_t FirstMark = 0xE000;
bool IsMark(QChar c) {
    return c.unicode() >= 0xE000 && c.unicode() <= 0xF8FF;
}

// More names in one expression, or more sets of first characters met, and
// the text is prepared in full.
constexpr std::size_t MaxRows = 64;
constexpr std::size_t MaxMarked = 8;

// A name without any character of a value cannot be found inside one, nor
// across its edges, so only the program's own text decides where it is.
bool OutsideValues(QStringView name) {
    if (name.isEmpty()) return false;
    for (QChar c : name)
        if (OneOf(c, ValueCharacters) || IsMark(c)) return false;
    return true;
}

// The value's first character, when it is one a name may be recognised
// before; '0' (which is none of them) otherwise.
QChar DecidingFirst(const QString& value) {
    return OneOf(value.front(), CharactersAfterVariable) ? value.front() : QChar(u'0');
}

}  // namespace

std::unique_ptr<const VariableTemplate> VariableTemplate::For(const Machine& m,
                                                              const QString& text) {
    QString trimmed = TrimBlanks(text);
    // Russian letters and points start every other reference.
    for (QChar c : trimmed)
        if ((c.unicode() >= 0x400 && c.unicode() <= 0x4FF) || c == u'.' || IsMark(c))
            return nullptr;
    std::vector<int> rows;
    for (int i = 1; i <= m.run.VariableCount(); ++i) {
        const QString& name = m.run.variables[i].name;
        if (!OutsideValues(name)) return nullptr;
        if (FindText(trimmed, name) >= 0) rows.push_back(i);
    }
    if (rows.empty() || rows.size() > MaxRows) return nullptr;
    std::unique_ptr<VariableTemplate> made(new VariableTemplate);
    made->text = std::move(trimmed);
    made->rows = std::move(rows);
    made->declarations = m.program.variableDeclarations;
    return made;
}

const VariableTemplate::Marked* VariableTemplate::MarkedFor(const Machine& m,
                                                            QStringView firsts) const {
    for (const Marked& known : marked)
        if (known.firsts == firsts) return &known;
    if (marked.size() >= MaxMarked) return nullptr;
    // A mark in place of each value, after the value's first character when
    // that decides whether a name just before it is recognised.
    std::vector<QString> marks(rows.size());
    for (std::size_t j = 0; j < rows.size(); ++j) {
        if (firsts[j] != u'0') marks[j] += firsts[j];
        marks[j] += QChar(char16_t(FirstMark + j));
    }
    QString substituted = text;
    SubstituteVariablesWith(m, rows, marks, substituted);
    marked.push_back({firsts.toString(), std::move(substituted)});
    return &marked.back();
}

const QString& VariableTemplate::Prepared(Machine& m) const {
    if (m.program.variableDeclarations != declarations) return Full(m);
    const qsizetype count = qsizetype(rows.size());
    QVarLengthArray<QChar, 8> firsts(count);
    QVarLengthArray<QStringView, 8> spliced(count);  // what goes in at each mark
    for (qsizetype j = 0; j < count; ++j) {
        const QString& value = m.run.variables[rows[j]].value;
        if (value.isEmpty()) return Full(m);
        for (QChar c : value)
            if (!IsValueCharacter(c)) return Full(m);
        firsts[j] = DecidingFirst(value);
        // A deciding first character is in the marked text already.
        spliced[j] = firsts[j] == u'0' ? QStringView(value) : QStringView(value).sliced(1);
    }
    const Marked* known = MarkedFor(m, QStringView(firsts.data(), count));
    if (!known) return Full(m);

    // The blanks go, as the full preparation removes them after substituting.
    qsizetype length = 0;
    for (QChar c : known->text) {
        if (IsMark(c)) {
            const QStringView value = spliced[c.unicode() - FirstMark];
            length += value.size() - value.count(u' ');
        } else {
            length += c != u' ';
        }
    }
    prepared.resize(length);  // in the buffer of the last evaluation, when it is free
    QChar* at = prepared.data();
    for (QChar c : known->text) {
        if (!IsMark(c)) {
            if (c != u' ') *at++ = c;
            continue;
        }
        for (QChar v : spliced[c.unicode() - FirstMark])
            if (v != u' ') *at++ = v;
    }
    RewriteSigns(prepared);
    return prepared;
}

const QString& VariableTemplate::Full(Machine& m) const {
    prepared = PrepareExpression(m, text);
    return prepared;
}

}  // namespace ziglet
