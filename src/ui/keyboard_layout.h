// The workbench's two keyboard layouts, US English and Russian. Qt cannot
// switch the system's layout, so Russian is the workbench's own: what a US
// keyboard types into the workbench's text boxes becomes what the Russian
// (ЙЦУКЕН) layout types on the same keys. A system layout that types Cyrillic
// letters by itself counts as Russian.
#pragma once

#include <QString>

namespace ziglet {

// Layouts are named as the platform names keyboard layouts.
inline const QString RussianLayout = QStringLiteral("00000419");
inline const QString EnglishLayout = QStringLiteral("00000409");

// What the Russian layout types on the key that types `c` on a US keyboard,
// Shift included: q gives й, Q gives Й, ; gives ж, : gives Ж, / a point,
// ? a comma, @ a double quote, # №, $ ;, ^ :, & ?, | a slash. Braces therefore
// come from the palette or the English layout. Keys both layouts agree on
// (digits, blanks, + - * = ( ) % ! \ and anything else) are kept.
QChar RussianOnSameKey(QChar c);
QString RussianOnSameKeys(const QString& text);

class KeyboardLayout {
public:
    // The active layout: Russian when the system types Cyrillic letters or
    // the workbench turns Latin ones into Cyrillic; else US English.
    QString ActiveLayoutName() const;
    // Russian turns the translation on, unless the system types Cyrillic
    // already; any other name turns it off.
    void ActivateLayout(const QString& name);

    // The text the system gave for a key; a letter tells which alphabet the
    // system's layout types. Other keys tell nothing.
    void NoteSystemText(const QString& text);

    // Typing is translated into Russian.
    bool translating() const { return russian_; }
    bool systemTypesCyrillic() const { return systemCyrillic_; }

private:
    bool russian_ = false;
    bool systemCyrillic_ = false;
};

}  // namespace ziglet
