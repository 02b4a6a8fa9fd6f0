#include "ui/keyboard_layout.h"

namespace ziglet {

namespace {

// Every key where the two layouts differ, as its four caps: the US sign
// unshifted and shifted, then the Russian ones.
struct KeyCaps {
    char16_t us, usShifted, russian, russianShifted;
};
constexpr KeyCaps Keys[] = {
    {u'`', u'~', u'ё', u'Ё'},   {u'2', u'@', u'2', u'"'}, {u'3', u'#', u'3', u'№'},
    {u'4', u'$', u'4', u';'},   {u'6', u'^', u'6', u':'}, {u'7', u'&', u'7', u'?'},
    {u'q', u'Q', u'й', u'Й'},   {u'w', u'W', u'ц', u'Ц'}, {u'e', u'E', u'у', u'У'},
    {u'r', u'R', u'к', u'К'},   {u't', u'T', u'е', u'Е'}, {u'y', u'Y', u'н', u'Н'},
    {u'u', u'U', u'г', u'Г'},   {u'i', u'I', u'ш', u'Ш'}, {u'o', u'O', u'щ', u'Щ'},
    {u'p', u'P', u'з', u'З'},   {u'[', u'{', u'х', u'Х'}, {u']', u'}', u'ъ', u'Ъ'},
    {u'\\', u'|', u'\\', u'/'}, {u'a', u'A', u'ф', u'Ф'}, {u's', u'S', u'ы', u'Ы'},
    {u'd', u'D', u'в', u'В'},   {u'f', u'F', u'а', u'А'}, {u'g', u'G', u'п', u'П'},
    {u'h', u'H', u'р', u'Р'},   {u'j', u'J', u'о', u'О'}, {u'k', u'K', u'л', u'Л'},
    {u'l', u'L', u'д', u'Д'},   {u';', u':', u'ж', u'Ж'}, {u'\'', u'"', u'э', u'Э'},
    {u'z', u'Z', u'я', u'Я'},   {u'x', u'X', u'ч', u'Ч'}, {u'c', u'C', u'с', u'С'},
    {u'v', u'V', u'м', u'М'},   {u'b', u'B', u'и', u'И'}, {u'n', u'N', u'т', u'Т'},
    {u'm', u'M', u'ь', u'Ь'},   {u',', u'<', u'б', u'Б'}, {u'.', u'>', u'ю', u'Ю'},
    {u'/', u'?', u'.', u','},
};

}  // namespace

QChar RussianOnSameKey(QChar c) {
    for (const KeyCaps& key : Keys) {
        if (key.us == c.unicode()) return QChar(key.russian);
        if (key.usShifted == c.unicode()) return QChar(key.russianShifted);
    }
    return c;
}

QString RussianOnSameKeys(const QString& text) {
    QString out = text;
    for (QChar& c : out) c = RussianOnSameKey(c);
    return out;
}

QString KeyboardLayout::ActiveLayoutName() const {
    return russian_ || systemCyrillic_ ? RussianLayout : EnglishLayout;
}

void KeyboardLayout::ActivateLayout(const QString& name) {
    // A system layout that types Cyrillic needs no translation; when the user
    // switches it back to Latin letters, English is what they chose.
    russian_ = name == RussianLayout && !systemCyrillic_;
}

void KeyboardLayout::NoteSystemText(const QString& text) {
    for (QChar c : text) {
        if (!c.isLetter()) continue;
        systemCyrillic_ = c.script() == QChar::Script_Cyrillic;
        return;
    }
}

}  // namespace ziglet
