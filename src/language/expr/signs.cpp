// Sign combinations the evaluator cannot read. Each row replaces the first
// occurrence of its pair again and again until none is left; a row is done in
// one pass over the text, which gives the same result, since the text before a
// replacement holds no occurrence and only its last character can pair with
// what the replacement puts after it.
#include <QVarLengthArray>

#include "expr/occurrences.h"
#include "expr/preparation.h"

namespace ziglet {

namespace {

struct SignRow {
    char16_t first;
    char16_t second;
    QStringView replacement;
    // A ")" closes the group the replacement opens, after the number that follows.
    bool closes;
};

constexpr SignRow Rows[] = {
    {u'(', u'-', u"(0-", false}, {u'E', u'-', u"*(10^-", true}, {u'E', u'+', u"*(10^", true},
    {u'*', u'-', u"*(0-", true}, {u'/', u'-', u"/(0-", true},   {u'^', u'-', u"^(0-", true},
    {u'+', u'-', u"-", false},   {u'-', u'-', u"+", false},
};

bool InNumber(QChar c) {
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u',';
}

void ApplyRow(QString& t, const SignRow& row) {
    const char16_t pair[2] = {row.first, row.second};
    const qsizetype first = FindText(t, QStringView(pair, 2));
    if (first < 0) return;
    QString out;
    out.reserve(t.size() + 16);
    out += QStringView(t).first(first);
    auto completes = [&](QChar c) {
        return !out.isEmpty() && out.back() == row.first && c == row.second;
    };
    const QStringView in(t);
    const qsizetype n = in.size();
    for (qsizetype i = first; i < n;) {
        if (row.closes) {
            if (completes(in[i])) {
                out.chop(1);
                qsizetype end = i + 1;
                while (end < n && InNumber(in[end])) ++end;
                out += row.replacement;
                out += in.sliced(i + 1, end - i - 1);
                out += u')';
                i = end;
            } else {
                out += in[i++];
            }
            continue;
        }
        // The replacement may pair with the character before it ("++-" becomes
        // "+-", then "-"), so its characters go through the same test.
        QVarLengthArray<QChar, 8> pending{in[i++]};
        while (!pending.isEmpty()) {
            const QChar c = pending.back();
            pending.pop_back();
            if (completes(c)) {
                out.chop(1);
                for (qsizetype k = row.replacement.size() - 1; k >= 0; --k)
                    pending.append(row.replacement[k]);
            } else {
                out += c;
            }
        }
    }
    t = std::move(out);
}

}  // namespace

// Does any row's pair occur? Most expressions hold none, and one look at
// each character costs less than a search for each row.
bool AnyPair(QStringView t) {
    for (qsizetype i = 1; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c != u'-' && c != u'+') continue;
        for (const SignRow& row : Rows)
            if (row.second == c && row.first == t[i - 1]) return true;
    }
    return false;
}

void RewriteSigns(QString& t) {
    if (t.startsWith(u'-')) t.prepend(u'0');
    if (AnyPair(t))
        for (const SignRow& row : Rows) ApplyRow(t, row);
    t.replace(u',', u'.');
}

}  // namespace ziglet
