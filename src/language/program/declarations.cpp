#include "program/declarations.h"

#include <QSet>
#include <algorithm>

#include "core/numbers.h"
#include "core/text.h"
#include "program/load.h"
#include "words/keywords.h"

namespace ziglet {

namespace {

const QString ForbiddenCharacters = QStringLiteral("\" ,';:=+/-^*<>{}().");

// Longest name first; names of equal length keep their declaration order.
template <typename Rows>
void SortByNameLength(Rows& rows) {
    using Row = typename Rows::value_type;
    std::stable_sort(rows.begin() + 1, rows.end(),
                     [](const Row& a, const Row& b) { return a.name.size() > b.name.size(); });
}

// Finds the declarations of one kind: lines that begin with the keyword (but
// not with `notPrefix`), the name after it. Row 0 starts empty.
template <typename Rows>
void Declare(Machine& m, Rows& rows, const QString& keyword, const QString& notPrefix,
             const QString& invalidMessage, const QString& repeatedMessage) {
    using Row = typename Rows::value_type;
    rows.assign(1, Row{});
    QSet<QString> names;  // a search of the rows for each name would take the square of their count
    for (int k = 1; k <= m.program.LineCount(); ++k) {
        const QString line = StripComment(m.program.lines[k]);
        if (!line.startsWith(keyword)) continue;
        if (!notPrefix.isEmpty() && line.startsWith(notPrefix)) continue;
        const QString name = TrimBlanks(line.mid(keyword.size()));
        // An empty name would be found at every position of an expression.
        if (name.isEmpty() || !CheckName(m, name)) {
            ReportLoadError(m, k, invalidMessage);
            return;
        }
        if (names.contains(name)) {
            ReportLoadError(m, k, repeatedMessage);
            return;
        }
        names.insert(name);
        Row row;
        row.name = name;
        rows.push_back(row);
    }
    SortByNameLength(rows);
}

}  // namespace

bool CheckName(Machine& m, const QString& name) {
    bool valid = LeadingNumber(name) <= 0;
    for (QChar c : name)
        if (ForbiddenCharacters.contains(c)) valid = false;
    if (IsReservedWord(name)) valid = false;
    if (!valid) m.program.loadFailed = true;
    return valid;
}

void DeclareVariables(Machine& m) {
    ++m.program.variableDeclarations;
    Declare(m, m.run.variables, keyword::Variable.Text().toString(), QString(),
            QStringLiteral("Недопустимое имя переменной."),
            QStringLiteral("Повторяющееся имя переменной."));
}

void DeclarePictures(Machine& m) {
    Declare(m, m.stage.pictures, keyword::Picture.Text().toString(),
            keyword::PicturePrefix.Text().toString(), QStringLiteral("Недопустимое имя картинки."),
            QStringLiteral("Повторяющееся имя картинки."));
}

}  // namespace ziglet
