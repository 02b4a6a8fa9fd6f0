// The editor's zoom: Ctrl+plus, Ctrl+=, Ctrl+minus, Ctrl+0 and Ctrl+wheel,
// within 8 and 48 points, the line numbers following; the settings' size
// beside it.
#include <QPushButton>
#include <QWheelEvent>
#include <QtTest>

#include "mouse_release.h"
#include "test_window.h"
#include "ui/graphic_button.h"
#include "ui/program_editor.h"
#include "ui/settings_dialog.h"
#include "ui/ui_test_main.h"
#include "ui/workbench_dialogs.h"

using namespace ziglet;

namespace {

// Presses a key several times, with Ctrl unless told otherwise.
void Keys(ProgramEditor* editor, Qt::Key key, int times,
          Qt::KeyboardModifiers mods = Qt::ControlModifier) {
    for (int i = 0; i < times; ++i) QTest::keyClick(editor, key, mods);
}

// Qt's angle delta is in eighths of a degree, 120 per usual wheel notch. 240 therefore asks for
// two steps.
void Wheel(ProgramEditor* editor, int delta) {
    const QPointF at(20, 20);
    // Sent straight to the viewport with Ctrl held, so the editor treats it as zoom rather than
    // scrolling.
    QWheelEvent wheel(at, editor->viewport()->mapToGlobal(at), {}, {0, delta}, Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(editor->viewport(), &wheel);
}

}  // namespace

class EditorZoomTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void keysZoomByAPoint_data();
    void keysZoomByAPoint();
    void withinEightAndFortyEight();
    void ctrlWheel();
    void settingsSizeAndZoom();

private:
    TestWindow* t_ = nullptr;
    ProgramEditor* editor() { return t_->window.editor(); }
    // The editor's current point size, zoomed or not.
    qreal size() { return editor()->font().pointSizeF(); }
};

void EditorZoomTest::init() {
    t_ = new TestWindow;
    QVERIFY(QTest::qWaitForWindowExposed(&t_->window));
    // Text gives the margin line numbers whose width the tests measure.
    editor()->setCrLfText(QStringLiteral("вперед 10"));
}

void EditorZoomTest::cleanup() {
    delete t_;
    t_ = nullptr;
}

void EditorZoomTest::keysZoomByAPoint_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<qreal>("step");
    QTest::newRow("Ctrl+plus") << int(Qt::Key_Plus) << int(Qt::ControlModifier) << 1.0;
    QTest::newRow("Ctrl+Shift+plus")
        << int(Qt::Key_Plus) << int(Qt::ControlModifier | Qt::ShiftModifier) << 1.0;
    QTest::newRow("keypad plus") << int(Qt::Key_Plus)
                                 << int(Qt::ControlModifier | Qt::KeypadModifier) << 1.0;
    QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << int(Qt::ControlModifier) << 1.0;
    QTest::newRow("Ctrl+minus") << int(Qt::Key_Minus) << int(Qt::ControlModifier) << -1.0;
    // Plus without Ctrl changes nothing and leaves the editor not zoomed.
    QTest::newRow("plus without Ctrl") << int(Qt::Key_Plus) << int(Qt::NoModifier) << 0.0;
}

void EditorZoomTest::keysZoomByAPoint() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(qreal, step);
    const qreal before = size();
    // A fresh editor starts at the settings' size, with no zoom.
    QCOMPARE(before, editor()->settingFontSize());
    const int margin = editor()->lineNumberWidth();
    // Minus from the default stops at 8: one step there.
    const int times = step < 0 ? 1 : 5;
    Keys(editor(), Qt::Key(key), times, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(size(), before + times * step);
    QCOMPARE(editor()->zoomed(), step != 0);
    // The line-number margin widens with a larger font.
    if (step > 0) QVERIFY(editor()->lineNumberWidth() > margin);
    // Ctrl+0 restores both the size and the margin width.
    Keys(editor(), Qt::Key_0, 1);
    QCOMPARE(size(), before);
    QCOMPARE(editor()->lineNumberWidth(), margin);
}

void EditorZoomTest::withinEightAndFortyEight() {
    // Sixty presses are enough to reach either limit, and the size is clamped there.
    Keys(editor(), Qt::Key_Plus, 60);
    QCOMPARE(size(), ProgramEditor::MaxZoom);
    Keys(editor(), Qt::Key_Minus, 60);
    QCOMPARE(size(), ProgramEditor::MinZoom);
}

void EditorZoomTest::ctrlWheel() {
    const qreal before = size();
    Wheel(editor(), 240);
    QCOMPARE(size(), before + 2);
    // A touchpad's small turns add up to a step.
    Wheel(editor(), -60);
    QCOMPARE(size(), before + 2);
    Wheel(editor(), -60);
    QCOMPARE(size(), before + 1);
}

void EditorZoomTest::settingsSizeAndZoom() {
    SettingsDialog* settings = t_->window.dialogs()->settings();
    Keys(editor(), Qt::Key_Plus, 3);
    const qreal zoomed = size();
    // OK with the size unchanged keeps the zoom.
    Release(t_->window.editButton(6));
    // OK with the size untouched keeps the zoomed size instead of resetting it.
    Release(settings->okButton());
    QCOMPARE(size(), zoomed);
    // Another size replaces it, and Ctrl+0 returns there.
    Release(t_->window.editButton(6));
    // A new size replaces the zoom and becomes the point Ctrl+0 returns to: 14, then 16 after two
    // steps, then 14 again.
    settings->option(4)->click();
    Release(settings->okButton());
    QCOMPARE(size(), 14.0);
    Keys(editor(), Qt::Key_Plus, 2);
    QCOMPARE(size(), 16.0);
    Keys(editor(), Qt::Key_0, 1);
    QCOMPARE(size(), 14.0);
}

ZIGLET_UI_TEST(EditorZoomTest)
#include "editor_zoom_test.moc"
