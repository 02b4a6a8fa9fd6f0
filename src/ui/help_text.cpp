/*
 * Builds the help text from a fixed table with one entry per command, each holding a keyword, an
 * optional kind, a description and groups of examples. HelpText walks the table in order and lays
 * each entry out as lines. The keyword goes at the margin; the kind, the wrapped description and
 * the example headings go at Indent blanks; the example lines go at the entry's own indent.
 * Entries are separated by one blank line, and the whole text is joined with CR LF.
 */
#include "ui/help_text.h"

#include <QStringList>
#include <vector>

namespace ziglet {

namespace {

// One group of example lines under its heading. Lines inside a block carry
// their own three extra blanks.
struct Example {
    const char16_t* heading;
    std::vector<const char16_t*> lines;
};

struct Entry {
    const char16_t* keyword;
    const char16_t* kind;  // empty for none
    const char16_t* description;
    // This is 11 for most entries and 10 for ПЕРЕМЕННАЯ.
    int exampleIndent;  // blanks before an example line
    std::vector<Example> examples;
};

// This many blanks go before the kind, each description line and each example heading.
constexpr int Indent = 5;
constexpr int DescriptionWidth =
    50;  // characters of a description line, blanks before it not counted

// The description in lines of at most DescriptionWidth characters, broken at blanks.
QStringList Wrapped(const QString& text) {
    QStringList lines;
    QString line;
    // SkipEmptyParts drops runs of blanks, so two blanks in a row count as one, and an empty
    // description, as for ЕСЛИ, gives no lines at all.
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        // A word starts a new line when adding it and its blank would pass the width: a
        // 48-character line plus a 3-letter word needs 52 > 50, so it breaks. The line must be
        // non-empty first, so a word longer than 50 still lands, unbroken, on a line of its own.
        if (!line.isEmpty() && line.size() + 1 + word.size() > DescriptionWidth) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

const std::vector<Entry>& Entries() {
    // The table is built on the first call and then kept, and its order is the order of the help
    // text.
    static const std::vector<Entry> entries = {
        {u"ВПЕРЕД",
         u"Команда.",
         u"Перемещает черепашку вперед на заданное количество шагов.",
         11,
         {{u"Пример:", {u"вперед 100"}}}},
        {u"НАЗАД",
         u"Команда.",
         u"Перемещает черепашку назад на заданное количество шагов.",
         11,
         {{u"Пример:", {u"назад 100"}}}},
        {u"НАЛЕВО",
         u"Команда.",
         u"Поворачивает черепашку на заданный угол.",
         11,
         {{u"Пример:", {u"налево 90"}}}},
        {u"НАПРАВО",
         u"Команда.",
         u"Поворачивает черепашку на заданный угол.",
         11,
         {{u"Пример:", {u"направо 90"}}}},
        {u"МЕСТО",
         u"Команда.",
         u"Передвигает черепашку на указанное место.",
         11,
         {{u"Пример:", {u"место 150, 200"}}}},
        {u"ДОМОЙ",
         u"Команда.",
         u"Возвращает черепашку в центр экрана.",
         11,
         {{u"Пример:", {u"домой"}}}},
        {u"ПОДНЯТЬ ПЕРО",
         u"Команда.",
         u"Поднимает перо у черепашки, после чего черепашка перестает оставлять след при "
         u"движении.",
         11,
         {{u"Пример:", {u"поднять перо"}}}},
        {u"ОПУСТИТЬ ПЕРО",
         u"Команда.",
         u"Опускает перо у черепашки, после чего черепашка оставляет след при движении.",
         11,
         {{u"Пример:", {u"опустить перо"}}}},
        {u"ЦВЕТ",
         u"Команда.",
         u"Задает цвет пера черепахи.",
         11,
         {{u"Примеры:", {u"цвет 14", u"цвет RGB(250, 130, 20)"}}}},
        {u"ПЕРО", u"Команда.", u"Задает толщину пера черепашки.", 11, {{u"Пример:", {u"перо 5"}}}},
        {u"ПОВТОРИТЬ",
         u"Команда.",
         u"Предназначена для многократного повторения указанной внутри фигурных скобок "
         u"последовательности действий.",
         11,
         {{u"Пример1:", {u"повторить 4 {", u"   вперед 100", u"   направо 90", u"}"}},
          {u"Пример2:", {u"повторить 15", u"{вперед 100", u"направо 137}"}}}},
        {u"ЕСЛИ",
         u"Условие.",
         u"",
         11,
         {{u"Пример1:", {u"если х=12 то вперед 100"}},
          {u"Пример2:", {u"если х=12 то", u"   налево 90", u"   вперед 100", u"конец условия"}}}},
        {u"ИНАЧЕ",
         u"",
         u"В операторе условия позволяет задавать команду или список команд, который "
         u"выполняется в случае невыполнения условия.",
         11,
         {{u"Пример1:", {u"если х=12 то вперед 100 иначе назад 50"}},
          {u"Пример2:",
           {u"если х=12 то", u"   налево 90", u"   вперед 100", u"иначе", u"   направо 30",
            u"   назад 50", u"конец условия"}}}},
        {u"ПЕРЕЙТИ К",
         u"",
         u"Команда перехода к указанной метке. После имени метки всегда ставят двоеточие. "
         u"Метка ставится на отдельной строке. Пробел между именем метки и двоеточием не "
         u"ставится.",
         11,
         {{u"Пример:", {u"метка1:", u"   вперед 3", u"   направо 5", u"перейти к метка1"}}}},
        {u"ФОН",
         u"",
         u"Задает фону имя файла из папки \"Фоны\".",
         11,
         {{u"Пример:", {u"фон = 02.jpg"}}}},
        {u"ОЧИСТИТЬ ФОН", u"Команда.", u"Очищает фон.", 11, {{u"Пример:", {u"очистить фон"}}}},
        {u"ПЕРЕМЕННАЯ",
         u"Объявление.",
         u"Объявляет имя переменной для выделения под нее памяти.",
         10,
         {{u"Примеры:", {u"переменная x", u"переменная бум"}}}},
        {u"СОБЫТИЕ",
         u"Событие.",
         u"Предназначено для выполнения указанной последовательности действий в случае нажатия "
         u"клавиши. Код клавиши можно узнать, вызвав специальное меню.",
         11,
         {{u"Пример:", {u"событие нажата клавиша 38", u"   вперед 10", u"конец события"}}}},
        {u"СПРЯТАТЬ", u"Команда.", u"Прячет черепаху.", 11, {{u"Пример:", {u"спрятать черепаху"}}}},
    };
    return entries;
}

}  // namespace

QString HelpText() {
    const QString indent(Indent, u' ');
    // The title line carries its own five blanks and is followed by one empty line.
    QStringList lines = {QStringLiteral("     КРАТКАЯ СПРАВКА ПО КОМАНДАМ"), QString()};
    bool first = true;
    for (const Entry& entry : Entries()) {
        // The blank line goes before every entry but the first, so entries are separated without a
        // leading or doubled gap.
        if (!first) lines << QString();
        first = false;
        lines << QString::fromUtf16(entry.keyword);
        // An empty kind starts with its terminating zero, so it gives no line, as for ИНАЧЕ.
        if (*entry.kind) lines << indent + QString::fromUtf16(entry.kind);
        for (const QString& line : Wrapped(QString::fromUtf16(entry.description)))
            lines << indent + line;
        for (const Example& example : entry.examples) {
            lines << indent + QString::fromUtf16(example.heading);
            // Example lines take the entry's indent, not Indent, so they stand further in than
            // their heading, and lines inside a block add their own three blanks on top.
            for (const char16_t* line : example.lines)
                lines << QString(entry.exampleIndent, u' ') + QString::fromUtf16(line);
        }
    }
    // After the commands: where the rest of the language is told.
    lines << QString() << QStringLiteral("Полный справочник с примерами — F1 на команде.");
    // The final CR LF makes the text end with a line break after the F1 line.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

}  // namespace ziglet
