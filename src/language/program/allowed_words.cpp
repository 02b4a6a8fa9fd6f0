/*
 * Checks each program line against the rules' list of allowed word rows. A line's own statement is
 * checked first, then the then and else parts of a one-line condition, recursively. The first
 * forbidden word stops the load with an error that names the word as the line spells it. Nothing
 * is checked when the rules carry no list or the statement table is missing.
 */
#include "program/allowed_words.h"

#include <algorithm>

#include "program/load.h"
#include "program/statements.h"

namespace ziglet {

namespace {

// A statement whose word row is negative passes without a lookup.
bool Allowed(const std::vector<int>& rows, const Statement& s) {
    return s.word < 0 || std::find(rows.begin(), rows.end(), s.word) != rows.end();
}

// The first statement of the line, its condition's parts included, whose word is not allowed.
const Statement* Forbidden(const std::vector<int>& rows, const Statement& s) {
    if (!Allowed(rows, s)) return &s;
    if (!s.condition) return nullptr;
    for (const auto& part : {s.condition->thenPart.get(), s.condition->elsePart.get()})
        if (part)
            if (const Statement* found = Forbidden(rows, *part)) return found;
    return nullptr;
}

// The spelling the line uses, or the word's first.
QString Spelling(const Statement& s) {
    // Spellings are tried in order and null entries are skipped; when none begins the text, the
    // first spelling is named.
    const Word& word = LanguageWords[s.word];
    for (const char16_t* spelling : word.spellings)
        if (spelling && s.text.startsWith(QStringView(spelling)))
            return QString::fromUtf16(spelling);
    return QString::fromUtf16(word.spellings[0]);
}

}  // namespace

void CheckAllowedWords(Machine& m) {
    if (!m.rules.allowedWords || !m.program.statements) return;
    const std::vector<int>& rows = *m.rules.allowedWords;
    for (int k = 1; k <= m.program.LineCount(); ++k) {
        if (const Statement* s = Forbidden(rows, m.program.statements->lines[k])) {
            ReportLoadError(m, k,
                            QStringLiteral("В этом задании без «") + Spelling(*s) +
                                QStringLiteral("» можно обойтись."));
            return;
        }
    }
}

}  // namespace ziglet
