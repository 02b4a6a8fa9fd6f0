/*
 * Reads and writes a task's text. ParseTask walks the lines in order: before any section heading,
 * each non-blank line is a "field: value" handled by ParseField. After a heading, lines are
 * collected raw into that section until the next heading. TaskText writes the fields and sections
 * back in that same shape. TaskFileBytes and ReadTaskFile add encoding and file access on top of
 * those two functions.
 */
#include "tasks/task_file.h"

#include <QRegularExpression>

#include "core/text.h"
#include "platform/program_file.h"
#include "words/words.h"

namespace ziglet {

namespace {

struct CheckName {
    TaskCheck check;
    const char16_t* name;
};
// Used both ways: ParseField looks up names to get checks, and TaskText looks up checks to get
// names. Written checks keep the task's order, not this table's.
constexpr CheckName CheckNames[] = {
    {TaskCheck::Drawing, u"рисунок"},
    {TaskCheck::Position, u"место"},
    {TaskCheck::Text, u"текст"},
};

// These values index lines[4] in ParseTask. Head's slot stays empty, because head lines are parsed
// as fields instead of being collected.
enum class Section { Head, Statement, Starter, Solution };

struct SectionName {
    Section section;
    const char16_t* name;  // the heading without its colon
};
// Head has no heading: it is whatever comes before the first heading line.
constexpr SectionName SectionNames[] = {
    {Section::Statement, u"Задание"},
    {Section::Starter, u"Заготовка"},
    {Section::Solution, u"Решение"},
};

QStringList Items(const QString& value) {
    // Commas, semicolons and whitespace all separate items, and empty items are dropped. So
    // "рисунок,, место" and "рисунок место" both give two items.
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
    return value.split(separators, Qt::SkipEmptyParts);
}

// A section's lines without the blank lines around them.
QString Joined(QStringList lines) {
    while (!lines.isEmpty() && TrimBlanks(lines.front()).isEmpty()) lines.removeFirst();
    while (!lines.isEmpty() && TrimBlanks(lines.back()).isEmpty()) lines.removeLast();
    // Only the blank lines at the edges are removed; blank lines inside a section are kept.
    return lines.join(CrLf);
}

// Each item must be digits@digits-digits with a code of at most 256, A at least 1, and B at least
// A. "32@5-10" gives code 32, downBefore 5, upAfter 10; "32@10-5" is refused. Keys are appended,
// so several "Клавиши:" lines add up, unlike Слова and Проверка, which replace.
QString ParseKeys(const QString& value, std::vector<TaskKey>& keys) {
    static const QRegularExpression form(QStringLiteral("^(\\d+)@(\\d+)-(\\d+)$"));
    for (const QString& item : Items(value)) {
        const QRegularExpressionMatch match = form.match(item);
        TaskKey key;
        if (match.hasMatch()) {
            key.code = match.captured(1).toInt();
            key.downBefore = match.captured(2).toLongLong();
            key.upAfter = match.captured(3).toLongLong();
        }
        if (!match.hasMatch() || key.code > 256 || key.downBefore < 1 ||
            key.upAfter < key.downBefore)
            return QStringLiteral("клавиша «%1» не в виде КОД@A-B").arg(item);
        keys.push_back(key);
    }
    return QString();
}

// The field name is matched in lower case. Only Слова and Проверка lower their values; the title
// is kept as written.
QString ParseField(const QString& name, const QString& value, Task& task) {
    const QString key = name.toLower();
    if (key == u"название") {
        task.title = value;
    } else if (key == u"слова") {
        task.words.clear();
        for (const QString& word : Items(value.toLower())) {
            // Every word must spell at least one row of the language's word table.
            if (RowsSpelled(word).empty()) return QStringLiteral("«%1» — не слово языка").arg(word);
            task.words << word;
        }
    } else if (key == u"проверка") {
        task.checks.clear();
        for (const QString& item : Items(value.toLower())) {
            const auto found = std::find_if(std::begin(CheckNames), std::end(CheckNames),
                                            [&](const CheckName& c) { return item == c.name; });
            if (found == std::end(CheckNames))
                return QStringLiteral("проверка «%1» — не рисунок, место или текст").arg(item);
            task.checks.push_back(found->check);
        }
        // A "Проверка:" line with no items would leave no check at all, so it is refused.
        if (task.checks.empty()) return QStringLiteral("проверка не названа");
    } else if (key == u"клавиши") {
        return ParseKeys(value, task.keys);
    } else if (key == u"кадры") {
        bool ok = false;
        // Zero is accepted; anything that is not a whole number, or is below zero, is refused.
        task.frames = value.toLongLong(&ok);
        if (!ok || task.frames < 0) return QStringLiteral("кадры — не число");
    } else {
        // The unknown name is reported as it was written, not in lower case.
        return QStringLiteral("непонятное поле «%1»").arg(name);
    }
    return QString();
}

}  // namespace

// The task is reset first, so a parse that fails partway leaves only the fields read so far. A
// heading line is recognised even inside a section, so a solution line reading just "Задание:"
// switches sections.
QString ParseTask(const QString& text, Task& task) {
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    task = Task();
    Section section = Section::Head;
    QStringList lines[4];
    const QStringList all = text.split(lineEnd);
    for (int k = 0; k < all.size(); ++k) {
        const QString line = TrimBlanks(all[k]);
        const auto heading = std::find_if(
            std::begin(SectionNames), std::end(SectionNames), [&](const SectionName& s) {
                return line.endsWith(u':') &&
                       line.chopped(1).compare(QStringView(s.name), Qt::CaseInsensitive) == 0;
            });
        if (heading != std::end(SectionNames)) {
            section = heading->section;
            continue;
        }
        if (section != Section::Head) {
            // Section lines are kept untrimmed so the program's indentation survives; only the
            // heading test uses the trimmed line.
            lines[int(section)] << all[k];
            continue;
        }
        if (line.isEmpty()) continue;
        // Only the first colon splits the line, so "Название: Дом: крыша" gives the title "Дом:
        // крыша".
        const qsizetype colon = line.indexOf(u':');
        const QString why = colon < 0 ? QStringLiteral("ожидалось «поле: значение»")
                                      : ParseField(TrimBlanks(line.left(colon)),
                                                   TrimBlanks(line.mid(colon + 1)), task);
        // Errors carry the 1-based line number: the third line gives "строка 3: ".
        if (!why.isEmpty()) return QStringLiteral("строка %1: ").arg(k + 1) + why;
    }
    task.statement = Joined(lines[int(Section::Statement)]);
    task.starter = Joined(lines[int(Section::Starter)]);
    task.solution = Joined(lines[int(Section::Solution)]);
    // Only the solution is required; the statement may be empty.
    if (task.solution.isEmpty()) return QStringLiteral("нет раздела «Решение:»");
    return QString();
}

// Words, keys, a zero frame count and an empty starter are left out. Reading the text back with
// ParseTask then gives the same defaults.
QString TaskText(const Task& task) {
    QStringList lines{QStringLiteral("Название: ") + task.title};
    QStringList checks;
    for (TaskCheck check : task.checks)
        for (const CheckName& c : CheckNames)
            if (c.check == check) checks << QString::fromUtf16(c.name);
    lines << QStringLiteral("Проверка: ") + checks.join(QStringLiteral(", "));
    if (!task.words.isEmpty())
        lines << QStringLiteral("Слова: ") + task.words.join(QStringLiteral(", "));
    if (!task.keys.empty()) {
        QStringList keys;
        for (const TaskKey& key : task.keys)
            keys << QStringLiteral("%1@%2-%3").arg(key.code).arg(key.downBefore).arg(key.upAfter);
        lines << QStringLiteral("Клавиши: ") + keys.join(QStringLiteral(", "));
    }
    if (task.frames > 0) lines << QStringLiteral("Кадры: %1").arg(task.frames);
    lines << QStringLiteral("Задание:") << task.statement;
    if (!task.starter.isEmpty()) lines << QStringLiteral("Заготовка:") << task.starter;
    lines << QStringLiteral("Решение:") << task.solution;
    return lines.join(CrLf);
}

QByteArray TaskFileBytes(const Task& task) {
    return EncodeProgramText(TaskText(task));
}

QString ReadTaskFile(const QString& path, Task& task) {
    QString text;
    // Unreadable leaves the switch and falls through to the last return.
    switch (ReadProgramFile(path, text)) {
        case ReadResult::Ok:
            return ParseTask(text, task);
        case ReadResult::Missing:
            return QStringLiteral("файл задания не найден");
        case ReadResult::TooLarge:
            return QStringLiteral("файл задания слишком велик");
        case ReadResult::Unreadable:
            break;
    }
    return QStringLiteral("файл задания не читается");
}

}  // namespace ziglet
