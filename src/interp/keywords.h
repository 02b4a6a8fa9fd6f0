// The words a program line begins with. Each keyword knows its length, so a
// command finds its argument right after its word, never at a counted offset.
#pragma once

#include <QString>
#include <QStringView>
#include <initializer_list>
#include <string_view>

namespace ziglet {

class Keyword {
public:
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

namespace keyword {

// Prefixes naming the object a command is for.
inline constexpr Keyword PicturePrefix = u"картинка.";
inline constexpr Keyword Turtle = u"черепаха";
inline constexpr Keyword TurtlePrefix = u"черепаха.";

// The turtle.
inline constexpr Keyword Point = u"точка";
inline constexpr Keyword Forward = u"вперед";
inline constexpr Keyword ForwardYo = u"вперёд";
inline constexpr Keyword Back = u"назад";
inline constexpr Keyword Left = u"налево";
inline constexpr Keyword Right = u"направо";
inline constexpr Keyword Heading = u".угол";
inline constexpr Keyword Place = u"место";
inline constexpr Keyword Home = u"домой";
inline constexpr Keyword Colour = u"цвет";
inline constexpr Keyword DotColour = u".цвет";
inline constexpr Keyword Pen = u"перо";
inline constexpr Keyword DotPen = u".перо";
inline constexpr Keyword Rgb = u"rgb";

// Objects.
inline constexpr Keyword Hide = u"спрятать";
inline constexpr Keyword Show = u"показать";
inline constexpr Keyword Clear = u"очистить";

// Statements.
inline constexpr Keyword Pause = u"пауза";
inline constexpr Keyword Write = u"пиши";
inline constexpr Keyword Event = u"событие";
inline constexpr Keyword JumpTo = u"перейти к";
inline constexpr Keyword Repeat = u"повторить";
inline constexpr Keyword Repeating = u"повторять";
inline constexpr Keyword For = u"для";
inline constexpr Keyword While = u"пока";
inline constexpr Keyword If = u"если";

}  // namespace keyword

}  // namespace ziglet
