#include "ui/keyboard_layout.h"

namespace ziglet {

namespace {

// The US keys and what the Russian layout puts on them: the letters in the
// order of the keyboard's rows, unshifted and shifted, then the point, the
// comma, the slash and the question mark, which that layout moves to other keys
// because its letters take theirs.
constexpr char16_t UsKeys[] =
    u"`qwertyuiop[]asdfghjkl;'zxcvbnm,."
    u"QWERTYUIOPASDFGHJKLZXCVBNM"
    u"/?|&";
constexpr char16_t RussianKeys[] =
    u"ёйцукенгшщзхъфывапролджэячсмитьбю"
    u"ЙЦУКЕНГШЩЗФЫВАПРОЛДЯЧСМИТЬ"
    u".,/?";
static_assert(sizeof(UsKeys) == sizeof(RussianKeys));

}  // namespace

QChar RussianOnSameKey(QChar c) {
    for (size_t i = 0; i + 1 < std::size(UsKeys); ++i)
        if (UsKeys[i] == c.unicode()) return QChar(RussianKeys[i]);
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
