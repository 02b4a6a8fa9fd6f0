/*
 * Turns a Qt key into a numeric key code by trying lookups in a fixed order, where the first
 * nonzero answer wins: special and keypad keys, then Latin letters, then Cyrillic letters by the
 * key they sit on, then the main-block position from an X11 scan code, and last a US layout. Zero
 * means the key is unknown.
 */
#include "platform/keys.h"

#include <QGuiApplication>
#include <QHash>

namespace ziglet {

namespace {

// Keys that are not characters, and the numeric keypad.
int SpecialKey(int key, bool keypad) {
    // F1 gives 112 and each later function key adds one, so F3 gives 112 + 2 = 114.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    // This applies only with the keypad modifier, so keypad 7 gives 96 + 7 = 103, while a top-row
    // 7 falls through to the later lookups.
    if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9) return 96 + (key - Qt::Key_0);
    static const QHash<int, int> keypadKeys = {
        {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Minus, 109},
        {Qt::Key_Period, 110},   {Qt::Key_Comma, 110}, {Qt::Key_Slash, 111},
    };
    // Period and comma both give 110 here; off the keypad these keys fall through to the character
    // lookups instead.
    if (keypad && keypadKeys.contains(key)) return keypadKeys.value(key);
    static const QHash<int, int> keys = {
        {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},          {Qt::Key_Backtab, 9},
        {Qt::Key_Clear, 12},    {Qt::Key_Return, 13},      {Qt::Key_Enter, 13},
        {Qt::Key_Shift, 16},    {Qt::Key_Control, 17},     {Qt::Key_Alt, 18},
        {Qt::Key_AltGr, 18},    {Qt::Key_Pause, 19},       {Qt::Key_CapsLock, 20},
        {Qt::Key_Escape, 27},   {Qt::Key_Space, 32},       {Qt::Key_PageUp, 33},
        {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},         {Qt::Key_Home, 36},
        {Qt::Key_Left, 37},     {Qt::Key_Up, 38},          {Qt::Key_Right, 39},
        {Qt::Key_Down, 40},     {Qt::Key_Print, 44},       {Qt::Key_Insert, 45},
        {Qt::Key_Delete, 46},   {Qt::Key_Meta, 91},        {Qt::Key_Menu, 93},
        {Qt::Key_NumLock, 144}, {Qt::Key_ScrollLock, 145},
    };
    // Pairs such as Tab and Backtab (9), or Alt and AltGr (18), share one code, and zero tells
    // VirtualKeyCode to go on.
    return keys.value(key, 0);
}

// Where a key sits on the main block, by its X11 key code (evdev numbering).
int PlaceOfScanCode(quint32 scan) {
    // The table is built once on the first call: letters run along each row from its start code,
    // so 38 gives 'A' and 40 gives 'D'.
    static const QHash<quint32, int> places = [] {
        QHash<quint32, int> h;
        const char* rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
        const quint32 starts[] = {24, 38, 52};
        for (int r = 0; r < 3; ++r)
            for (int i = 0; rows[r][i]; ++i) h.insert(starts[r] + quint32(i), rows[r][i]);
        // Codes 10 to 18 give '1' to '9' and code 19 gives '0'.
        for (int i = 0; i < 10; ++i) h.insert(10 + quint32(i), i == 9 ? '0' : '1' + i);
        const std::pair<quint32, int> punctuation[] = {{20, 189}, {21, 187}, {34, 219}, {35, 221},
                                                       {47, 186}, {48, 222}, {49, 192}, {51, 220},
                                                       {59, 188}, {60, 190}, {61, 191}};
        for (auto [code, vk] : punctuation) h.insert(code, vk);
        return h;
    }();
    return places.value(scan, 0);
}

// Characters of a US layout, shifted or not.
int UsCharacter(int key) {
    // Qt codes for A–Z and 0–9 equal their ASCII characters, so they are returned unchanged.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;
    // Shifted symbols give the key they sit on, so '!' gives '1' and ':' gives 186, the same as
    // ';'.
    static const QHash<int, int> keys = {
        {Qt::Key_Exclam, '1'},      {Qt::Key_At, '2'},           {Qt::Key_NumberSign, '3'},
        {Qt::Key_Dollar, '4'},      {Qt::Key_Percent, '5'},      {Qt::Key_AsciiCircum, '6'},
        {Qt::Key_Ampersand, '7'},   {Qt::Key_Asterisk, '8'},     {Qt::Key_ParenLeft, '9'},
        {Qt::Key_ParenRight, '0'},  {Qt::Key_Semicolon, 186},    {Qt::Key_Colon, 186},
        {Qt::Key_Equal, 187},       {Qt::Key_Plus, 187},         {Qt::Key_Comma, 188},
        {Qt::Key_Less, 188},        {Qt::Key_Minus, 189},        {Qt::Key_Underscore, 189},
        {Qt::Key_Period, 190},      {Qt::Key_Greater, 190},      {Qt::Key_Slash, 191},
        {Qt::Key_Question, 191},    {Qt::Key_QuoteLeft, 192},    {Qt::Key_AsciiTilde, 192},
        {Qt::Key_BracketLeft, 219}, {Qt::Key_BraceLeft, 219},    {Qt::Key_Backslash, 220},
        {Qt::Key_Bar, 220},         {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221},
        {Qt::Key_Apostrophe, 222},  {Qt::Key_QuoteDbl, 222},
    };
    return keys.value(key, 0);
}

// Cyrillic letters on the Russian (ЙЦУКЕН) layout, by the key they sit on.
int RussianCharacter(int key) {
    static const QHash<int, int> keys = [] {
        // Letters pair with places by index, 33 of each, so Х gives 219 and Ё gives 192; only
        // these upper-case code points are keys.
        const QString letters = QStringLiteral("ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮЁ");
        const int places[] = {'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P', 219,
                              221, 'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L', 186,
                              222, 'Z', 'X', 'C', 'V', 'B', 'N', 'M', 188, 190, 192};
        QHash<int, int> h;
        for (int i = 0; i < letters.size(); ++i) h.insert(letters[i].unicode(), places[i]);
        h.insert(0x2116, '3');  // №
        return h;
    }();
    return keys.value(key, 0);
}

}  // namespace

// Special keys come first so keypad digits are not read as top-row digits, and the scan-code
// position comes before the US table so punctuation follows where it sits.
int VirtualKeyCode(int key, Qt::KeyboardModifiers modifiers, quint32 scanCode) {
    if (const int special = SpecialKey(key, modifiers & Qt::KeypadModifier)) return special;
    // Latin letters name their key on every Latin layout.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
    if (const int russian = RussianCharacter(key)) return russian;
    // Digits and punctuation: the place on the keyboard when it is known.
    if (const int place = PlaceOfScanCode(scanCode)) return place;
    return UsCharacter(key);
}

// Off X11 the scan code passed is 0, which PlaceOfScanCode never matches, so the US table decides;
// the platform name is read once, on the first call.
int VirtualKeyCode(const QKeyEvent& event) {
    // Only X11 reports key codes in the numbering the table knows.
    static const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    return VirtualKeyCode(event.key(), event.modifiers(), x11 ? event.nativeScanCode() : 0);
}

}  // namespace ziglet
