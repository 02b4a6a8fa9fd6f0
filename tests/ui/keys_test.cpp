// Keys as programs see them: classic virtual-key codes, the same for a letter
// key whatever the keyboard layout.
#include "platform/keys.h"

#include <QtTest>

#include "ui/ui_test_main.h"

using namespace ziglet;

// Each row gives a Qt key, its modifiers and a native scan code, and codes checks that
// VirtualKeyCode returns the code a program sees for that key.
class KeysTest : public QObject {
    Q_OBJECT
private slots:
    void codes_data();
    void codes();
};

// A scan code of 0 means the key has no place, so the answer comes from the key and modifiers
// alone. A nonzero scan code lets the key's place decide: Greek alpha with scan code 38 gives 65,
// the same as A. The full stop gives 191 with scan code 61 but 190 with 0.
void KeysTest::codes_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("scanCode");
    QTest::addColumn<int>("code");
    // The modifiers are kept as plain ints to match the int column, and codes turns them back into
    // flags.
    const int none = Qt::NoModifier, keypad = Qt::KeypadModifier, shift = Qt::ShiftModifier;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << none << 9 << 27;
    QTest::newRow("left") << int(Qt::Key_Left) << none << 0 << 37;
    QTest::newRow("up") << int(Qt::Key_Up) << none << 0 << 38;
    QTest::newRow("right") << int(Qt::Key_Right) << none << 0 << 39;
    QTest::newRow("down") << int(Qt::Key_Down) << none << 0 << 40;
    QTest::newRow("space") << int(Qt::Key_Space) << none << 65 << 32;
    QTest::newRow("Enter") << int(Qt::Key_Return) << none << 36 << 13;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << 104 << 13;
    QTest::newRow("F5") << int(Qt::Key_F5) << none << 71 << 116;
    QTest::newRow("A") << int(Qt::Key_A) << none << 38 << 65;
    QTest::newRow("Z") << int(Qt::Key_Z) << none << 52 << 90;
    // Cyrillic letters are passed as raw Unicode values and give the code of the Latin letter on
    // the same key. For example, Й gives 81 (Q), and Ф without a scan code gives 65 (A).
    QTest::newRow("Й is Q") << 0x0419 << none << 24 << 81;
    QTest::newRow("Ф is A") << 0x0424 << none << 0 << 65;
    QTest::newRow("Я is Z") << 0x042F << none << 0 << 90;
    QTest::newRow("Ж") << 0x0416 << none << 0 << 186;
    QTest::newRow("Ё") << 0x0401 << none << 0 << 192;
    QTest::newRow("Greek alpha by place") << 0x0391 << none << 38 << 65;
    QTest::newRow("7") << int(Qt::Key_7) << none << 16 << 55;
    // With Shift held, "!" still gives 49, the code of the 1 key.
    QTest::newRow("shifted 1") << int(Qt::Key_Exclam) << shift << 0 << 49;
    QTest::newRow("keypad 7") << int(Qt::Key_7) << keypad << 79 << 103;
    QTest::newRow("keypad /") << int(Qt::Key_Slash) << keypad << 106 << 111;
    QTest::newRow("Russian full stop by place") << int(Qt::Key_Period) << none << 61 << 191;
    QTest::newRow("full stop without place") << int(Qt::Key_Period) << none << 0 << 190;
    QTest::newRow("Shift") << int(Qt::Key_Shift) << shift << 50 << 16;
    QTest::newRow("Ctrl") << int(Qt::Key_Control) << none << 37 << 17;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << none << 119 << 46;
    // A key with no known code gives 0.
    QTest::newRow("unknown") << int(Qt::Key_LaunchMail) << none << 0 << 0;
}

void KeysTest::codes() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, scanCode);
    QFETCH(int, code);
    QCOMPARE(VirtualKeyCode(key, Qt::KeyboardModifiers(modifiers), quint32(scanCode)), code);
}

ZIGLET_UI_TEST(KeysTest)
#include "keys_test.moc"
