#include "ui/changed_lines.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace ziglet {

namespace {

// Beyond this many line pairs the table would take more than a few milliseconds.
constexpr qint64 MostPairs = 4'000'000;

QStringList LinesOf(const QString& text) {
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A break at the end starts no line of its own.
    if (plain.endsWith(u'\n')) plain.chop(1);
    if (plain.isEmpty()) return {};
    return plain.split(u'\n');
}

}  // namespace

int ChangedLines(const QString& before, const QString& after) {
    const QStringList a = LinesOf(before);
    const QStringList b = LinesOf(after);
    // The common beginning and end need no table.
    qsizetype start = 0;
    while (start < a.size() && start < b.size() && a[start] == b[start]) ++start;
    qsizetype endA = a.size(), endB = b.size();
    while (endA > start && endB > start && a[endA - 1] == b[endB - 1]) --endA, --endB;
    const qsizetype n = endA - start, m = endB - start;
    if (n == 0 || m == 0 || n * m > MostPairs) return int(std::max(n, m));
    // The longest common subsequence, one row of the table at a time.
    std::vector<int> row(m + 1, 0), next(m + 1, 0);
    for (qsizetype i = 0; i < n; ++i) {
        for (qsizetype j = 0; j < m; ++j)
            next[j + 1] = a[start + i] == b[start + j] ? row[j] + 1 : std::max(row[j + 1], next[j]);
        std::swap(row, next);
    }
    const int common = row[m];
    return int(std::max(n, m)) - common;
}

}  // namespace ziglet
