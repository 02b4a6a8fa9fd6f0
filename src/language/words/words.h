// The words of the language, each in one row: what a line beginning with it
// holds and where its argument starts, how the editor colours it, where F1
// opens the manual for it, and whether a variable or picture may take it as
// its name. The load pass, the highlighter, F1 and the check of names read
// this table; the tests walk it, so a word added here and forgotten anywhere
// fails them.
#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace ziglet {

// A word a line or a part of one begins with. It knows its length, so a
// command finds its argument right after its word, never at a counted offset.
class Keyword {
public:
    constexpr Keyword() = default;
    constexpr Keyword(std::u16string_view word) : word_(word) {}
    constexpr Keyword(const char16_t* word) : word_(word) {}

    QStringView Text() const { return QStringView(word_.data(), qsizetype(word_.size())); }
    constexpr qsizetype Length() const { return qsizetype(word_.size()); }

    // Every line is compared with a score of keywords: the first letter turns
    // most of them away before the library compares the rest.
    bool Begins(QStringView text) const {
        return !text.isEmpty() && text.front() == QChar(word_.front()) && text.startsWith(Text());
    }
    // The text after the keyword, where its argument starts.
    QString ArgumentOf(const QString& text) const { return text.mid(Length()); }
    QStringView ArgumentOf(QStringView text) const { return text.mid(Length()); }

private:
    std::u16string_view word_;
};

inline bool BeginsWithAny(QStringView text, std::initializer_list<Keyword> keywords) {
    for (const Keyword& keyword : keywords)
        if (keyword.Begins(text)) return true;
    return false;
}

// Which command a prepared line holds. The load pass gives the first four
// itself (names win over words); the rows of LanguageWords give the rest, and
// Nothing for a declaration.
enum class StatementKind : std::uint8_t {
    Nothing,  // a label, braces alone, a declaration: the load pass did its work
    NotUnderstood,
    Assign,
    Picture,
    Background,
    Point,
    Forward,
    Back,
    TurnLeft,
    TurnRight,
    SetX,
    SetY,
    Heading,
    Place,
    Home,
    Colour,
    PenWidth,
    PenUp,
    PenDown,
    Hide,
    Show,
    Clear,
    Pause,
    Sound,
    Write,
    Event,
    Jump,
    Loop,
    Condition,
};
inline constexpr int StatementKindCount = int(StatementKind::Condition) + 1;

// What a line beginning with a picture's name does, by the word after the name.
enum class PictureForm {
    Assign,
    Heading,
    X,
    Y,
    Forward,
    Back,
    TurnLeft,
    TurnRight,
    Place,
    Visibility
};

// Where a command's argument starts in its line.
enum class ArgumentAt : std::uint8_t {
    Unread,             // the command reads its whole line, or nothing
    AfterWord,          // right after the word
    AfterEquals,        // after the first "=", the whole line without one
    AfterEqualsOrWord,  // after the first "=", right after the word without one
    WholeLine,          // the line is the word and nothing else
    Parts,              // "если …": its parts are classified as lines of their own
};

// What a word is to the language.
enum class WordUse : std::uint8_t {
    Command,     // begins a line
    Prefix,      // names the object a command is for
    Part,        // inside a command's line
    Expression,  // read where an expression is
    Property,    // after a picture's name and a point
    Phrase,      // only coloured, as one word
};

// How the editor colours a row.
enum class Colouring : std::uint8_t {
    Plain,       // not coloured
    Alone,       // its spellings; one with a blank is coloured as a phrase
    AfterPoint,  // its spellings after a point: кот.угол
    Both,        // its spellings alone and after a point
    Starts,      // its line beginnings, as phrases: "поднять перо"
};

struct Word {
    std::array<const char16_t*, 3> spellings;  // lower case; unused ones null
    WordUse use;
    StatementKind kind;  // Command only
    // The line beginnings, in the order they are tried; none: the spellings.
    std::array<const char16_t*, 4> starts;
    ArgumentAt argument;
    Colouring colour;
    std::u16string_view anchor;  // the manual's section for the word alone; empty: none
    bool reserved;               // not a name of a variable, picture or label
};

namespace word_table {

using enum WordUse;
using enum ArgumentAt;
using enum Colouring;
using K = StatementKind;
inline constexpr bool Reserved = true;
inline constexpr bool Free = false;

// The commands come first, in the order a line is tried once no variable or
// picture has claimed it: an earlier line beginning wins over a later one.
// Columns: spellings, use, the command's kind, its line beginnings, where its
// argument starts, colour, the manual's section, reserved as a name.
inline constexpr Word Rows[] = {
    // clang-format off
    {{u"фон"},                                   Command,    K::Background, {u"фон=", u"фон ="},                   Unread,            Alone,      u"фон",               Reserved},
    {{u"точка"},                                 Command,    K::Point,      {},                                    AfterWord,         Alone,      u"точка",             Free},
    {{u"вперед", u"вперёд"},                     Command,    K::Forward,    {},                                    AfterWord,         Both,       u"вперед",            Reserved},
    {{u"назад"},                                 Command,    K::Back,       {},                                    AfterWord,         Both,       u"назад",             Reserved},
    {{u"налево"},                                Command,    K::TurnLeft,   {},                                    AfterWord,         Both,       u"налево",            Reserved},
    {{u"направо"},                               Command,    K::TurnRight,  {},                                    AfterWord,         Both,       u"направо",           Reserved},
    // The turtle's properties: "черепаха.x = 10" is read as ".x = 10".
    {{u"х", u"x"},                               Command,    K::SetX,       {u".х =", u".x =", u".x=", u".х="},    AfterEquals,       AfterPoint, {},                   Free},
    {{u"у", u"y"},                               Command,    K::SetY,       {u".y =", u".у =", u".y=", u".у="},    AfterEquals,       AfterPoint, {},                   Free},
    {{u"угол"},                                  Command,    K::Heading,    {u".угол"},                            AfterEqualsOrWord, AfterPoint, u"свойства-картинки", Free},
    {{u"место"},                                 Command,    K::Place,      {},                                    AfterWord,         Both,       u"место",             Reserved},
    {{u"домой"},                                 Command,    K::Home,       {},                                    WholeLine,         Alone,      u"домой",             Reserved},
    {{u"цвет"},                                  Command,    K::Colour,     {u"цвет", u".цвет"},                   AfterWord,         Both,       u"цвет",              Reserved},
    {{u"перо"},                                  Command,    K::PenWidth,   {u"перо", u".перо"},                   AfterWord,         Both,       u"перо",              Reserved},
    {{u"поднять"},                               Command,    K::PenUp,      {u"поднять перо", u"поднять хвост"},   Unread,            Starts,     u"поднять-перо",      Reserved},
    {{u"опустить"},                              Command,    K::PenDown,    {u"опустить перо", u"опустить хвост"}, Unread,            Starts,     u"опустить-перо",     Reserved},
    {{u"спрятать"},                              Command,    K::Hide,       {},                                    AfterWord,         Alone,      u"спрятать",          Reserved},
    {{u"показать"},                              Command,    K::Show,       {},                                    AfterWord,         Alone,      u"показать",          Reserved},
    {{u"очистить"},                              Command,    K::Clear,      {},                                    AfterWord,         Alone,      u"очистить",          Reserved},
    // Declarations: the load pass read them before any line runs.
    {{u"переменная"},                            Command,    K::Nothing,    {},                                    Unread,            Alone,      u"переменная",        Free},
    {{u"картинка"},                              Command,    K::Nothing,    {},                                    Unread,            Alone,      u"картинка",          Reserved},
    {{u"пауза"},                                 Command,    K::Pause,      {},                                    AfterWord,         Alone,      u"пауза",             Reserved},
    {{u"звук"},                                  Command,    K::Sound,      {u"звук=", u"звук ="},                 Unread,            Alone,      u"звук",              Free},
    {{u"пиши"},                                  Command,    K::Write,      {},                                    AfterWord,         Alone,      u"пиши",              Free},
    {{u"событие"},                               Command,    K::Event,      {},                                    Unread,            Alone,      u"событие",           Reserved},
    {{u"перейти"},                               Command,    K::Jump,       {u"перейти к"},                        Unread,            Starts,     u"метка",             Reserved},
    {{u"повторить"},                             Command,    K::Loop,       {},                                    Unread,            Alone,      u"повторить",         Reserved},
    {{u"повторять"},                             Command,    K::Loop,       {},                                    Unread,            Alone,      u"повторить",         Free},
    {{u"если"},                                  Command,    K::Condition,  {},                                    Parts,             Alone,      u"если",              Reserved},

    // The object a command is for: the prefix is dropped before the line is tried.
    {{u"черепаха"},                              Prefix,     K::Nothing,    {u"черепаха."},                        Unread,            Alone,      u"черепаха",          Reserved},
    {{u"картинка."},                             Prefix,     K::Nothing,    {},                                    Unread,            Plain,      {},                   Free},
    // The turtle as the object of спрятать, показать, очистить: any word beginning "черепах".
    {{u"черепах"},                               Part,       K::Nothing,    {},                                    Unread,            Plain,      {},                   Reserved},
    {{u"черепаху"},                              Part,       K::Nothing,    {},                                    Unread,            Plain,      u"спрятать",          Free},

    // Loops: "повторять для i = 1 до 10 шаг 2", "повторять пока x < 5".
    {{u"для"},                                   Part,       K::Nothing,    {},                                    Unread,            Alone,      u"повторять-для",     Free},
    {{u"до"},                                    Part,       K::Nothing,    {},                                    Unread,            Alone,      u"повторять-для",     Free},
    {{u"шаг"},                                   Part,       K::Nothing,    {},                                    Unread,            Alone,      u"повторять-для",     Free},
    {{u"пока"},                                  Part,       K::Nothing,    {},                                    Unread,            Alone,      u"повторять-пока",    Free},

    // Conditions and the ends of blocks.
    {{u"то"},                                    Part,       K::Nothing,    {},                                    Unread,            Alone,      u"если",              Reserved},
    {{u"иначе"},                                 Part,       K::Nothing,    {},                                    Unread,            Alone,      u"если",              Reserved},
    {{u"конец"},                                 Part,       K::Nothing,    {},                                    Unread,            Plain,      {},                   Reserved},
    {{u"конец условия"},                         Part,       K::Nothing,    {},                                    Unread,            Alone,      {},                   Free},
    {{u"условия"},                               Part,       K::Nothing,    {},                                    Unread,            Plain,      u"если",              Free},

    // Events: "событие нажата клавиша 38" … "конец события".
    {{u"нажата клавиша"},                        Part,       K::Nothing,    {},                                    Unread,            Alone,      {},                   Free},
    {{u"клавиша"},                               Part,       K::Nothing,    {},                                    Unread,            Plain,      u"событие",           Free},
    {{u"конец события"},                         Part,       K::Nothing,    {},                                    Unread,            Alone,      {},                   Free},

    // Commands with their usual object, coloured as one.
    {{u"очистить фон"},                          Phrase,     K::Nothing,    {},                                    Unread,            Alone,      {},                   Free},
    {{u"спрятать черепаху"},                     Phrase,     K::Nothing,    {},                                    Unread,            Alone,      {},                   Free},
    {{u"показать черепаху"},                     Phrase,     K::Nothing,    {},                                    Unread,            Alone,      {},                   Free},

    // A picture's property of its own; the others are the commands' words.
    {{u"видимость"},                             Property,   K::Nothing,    {},                                    Unread,            AfterPoint, u"свойства-картинки", Free},

    // Read inside expressions.
    {{u"датчик"},                                Expression, K::Nothing,    {},                                    Unread,            Alone,      u"датчик",            Free},
    {{u"случайное", u"случайный", u"случайная"}, Expression, K::Nothing,    {},                                    Unread,            Alone,      u"случайное",         Free},
    {{u"rgb"},                                   Expression, K::Nothing,    {},                                    Unread,            Alone,      u"цвет",              Free},
    {{u"sin"},                                   Expression, K::Nothing,    {},                                    Unread,            Alone,      u"выражения",         Free},
    {{u"cos"},                                   Expression, K::Nothing,    {},                                    Unread,            Alone,      u"выражения",         Free},
    {{u"tan"},                                   Expression, K::Nothing,    {},                                    Unread,            Alone,      u"выражения",         Free},
    {{u"atn"},                                   Expression, K::Nothing,    {},                                    Unread,            Alone,      u"выражения",         Free},
    {{u"exp"},                                   Expression, K::Nothing,    {},                                    Unread,            Alone,      u"выражения",         Free},
    {{u"log"},                                   Expression, K::Nothing,    {},                                    Unread,            Alone,      u"выражения",         Free},
    {{u"int"},                                   Expression, K::Nothing,    {},                                    Unread,            Alone,      u"выражения",         Free},
    {{u"pi"},                                    Expression, K::Nothing,    {},                                    Unread,            Alone,      u"выражения",         Free},
    // clang-format on
};

}  // namespace word_table

inline constexpr const auto& LanguageWords = word_table::Rows;

// The words after a picture's name, in the order they are tried: ".угол"
// before ".у", which begins it.
struct PictureWord {
    Keyword word;
    PictureForm form;
};
inline constexpr PictureWord PictureWords[] = {
    {u" =", PictureForm::Assign},
    {u"=", PictureForm::Assign},
    {u".угол", PictureForm::Heading},
    {u".х", PictureForm::X},
    {u".x", PictureForm::X},
    {u".у", PictureForm::Y},
    {u".y", PictureForm::Y},
    {u".вперёд", PictureForm::Forward},
    {u".вперед", PictureForm::Forward},
    {u".назад", PictureForm::Back},
    {u".налево", PictureForm::TurnLeft},
    {u".направо", PictureForm::TurnRight},
    {u".место", PictureForm::Place},
    {u".видимость", PictureForm::Visibility},
};

// A row's line beginnings: its own, or else its spellings.
constexpr std::array<const char16_t*, 4> StartsOf(const Word& word) {
    std::array<const char16_t*, 4> starts = word.starts;
    if (!starts[0])
        for (std::size_t i = 0; i < word.spellings.size(); ++i) starts[i] = word.spellings[i];
    return starts;
}

// The table's text as written, for the words the code names: a word that is
// no spelling or line beginning of a row does not compile.
consteval const char16_t* Listed(std::u16string_view text) {
    for (const Word& word : LanguageWords) {
        for (const char16_t* spelling : word.spellings)
            if (spelling && spelling == text) return spelling;
        for (const char16_t* start : word.starts)
            if (start && start == text) return start;
    }
    throw "not a word of LanguageWords";
}

// One line beginning of a command, in the order the load pass tries them.
struct LineStart {
    Keyword word;
    StatementKind kind = StatementKind::Nothing;
    ArgumentAt argument = ArgumentAt::Unread;
    int row = -1;  // its row of LanguageWords
};

consteval std::size_t LineStartCount() {
    std::size_t count = 0;
    for (const Word& word : LanguageWords) {
        if (word.use != WordUse::Command) continue;
        for (const char16_t* start : StartsOf(word))
            if (start) ++count;
    }
    return count;
}

inline constexpr auto LineStarts = [] {
    std::array<LineStart, LineStartCount()> starts{};
    std::size_t n = 0;
    for (int row = 0; row < int(std::size(LanguageWords)); ++row) {
        const Word& word = LanguageWords[row];
        if (word.use != WordUse::Command) continue;
        for (const char16_t* start : StartsOf(word))
            if (start) starts[n++] = {start, word.kind, word.argument, row};
    }
    return starts;
}();

// Whether a variable, picture or label may not be named `name` (as written).
bool IsReservedWord(QStringView name);

// The rows of LanguageWords that have `spelling` among their spellings (lower case).
std::vector<int> RowsSpelled(QStringView spelling);

}  // namespace ziglet
