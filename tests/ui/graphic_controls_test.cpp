// The graphic controls: the order of their events, the inside test, hover-out
// with and without a press, the label's colours.
#include <QMouseEvent>
#include <QtTest>

#include "ui/graphic_button.h"
#include "ui/graphic_label.h"
#include "ui/ui_test_main.h"

using namespace ziglet;

namespace {

// Mouse events as the platform delivers them, the implicit grab included:
// after a press, moves and the release reach the pressed control wherever the pointer is.
void Send(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButtons held = Qt::NoButton) {
    // Moves carry no button of their own, while press and release name the left one; a release
    // keeps the default of no held buttons, because the button is already up when it arrives.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // The global position is mapped from the widget, so a handler that reads either the local or
    // the screen position sees the same point.
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void Leave(QWidget* w) {
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

// Records the names of the events in the order they are raised.
template <typename Control>
QStringList* Record(Control* c, QObject* owner) {
    // The log lives on the heap and is deleted when the owner emits destroyed. The signal
    // connections use the owner as their context, so they end with it too, and the returned
    // pointer is good only while the owner lives.
    auto* log = new QStringList;
    QObject::connect(owner, &QObject::destroyed, [log] { delete log; });
    // The order of these connections does not set the order in the log: each lambda appends when
    // its signal fires, so the log follows the order in which the signals are emitted.
    QObject::connect(c, &Control::MouseOut, owner, [log] { *log << "MouseOut"; });
    QObject::connect(c, &Control::Click, owner, [log] { *log << "Click"; });
    QObject::connect(c, &Control::MouseDown, owner, [log] { *log << "MouseDown"; });
    QObject::connect(c, &Control::MouseMove, owner, [log] { *log << "MouseMove"; });
    QObject::connect(c, &Control::MouseUp, owner, [log] { *log << "MouseUp"; });
    return log;
}

// Each test's pictures are 20×10, which is the size the button is expected to take from them.
QPixmap Filled(const QColor& c) {
    QPixmap p(20, 10);
    p.fill(c);
    return p;
}

}  // namespace

// QtTest runs each private slot as one test, and each test builds its own owner widget and control
// on the stack.
class GraphicControlsTest : public QObject {
    Q_OBJECT
private slots:
    void buttonPressAndReleaseInside();
    void buttonDragOutAndReleaseOutside();
    void buttonEdgesCountAsInside();
    void buttonHoverOutWithoutPress();
    void labelHoverTurnsCaptionWhite();
    void labelDragOutKeepsPressedBackground();
    void labelReleaseOverCaption();
};

void GraphicControlsTest::buttonPressAndReleaseInside() {
    QWidget owner;
    GraphicButton b(&owner);
    b.setPictures(Filled(Qt::red), Filled(Qt::green), Filled(Qt::blue));
    QCOMPARE(b.size(), QSize(20, 10));
    QStringList* log = Record(&b, &owner);
    Send(&b, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
    QCOMPARE(b.face(), GraphicButton::Face::Down);
    QVERIFY(b.mouseIsDown());
    // Because no MouseMove reaches the log, a move inside the button while it is pressed raises no
    // event.
    Send(&b, QEvent::MouseMove, {6, 6}, Qt::LeftButton);  // inside while pressed: nothing
    Send(&b, QEvent::MouseButtonRelease, {6, 6});
    // A release inside the button gives two Clicks here, against one for a release outside it.
    QCOMPARE(*log, QStringList({"MouseDown", "MouseUp", "Click", "Click"}));
    QCOMPARE(b.face(), GraphicButton::Face::Up);
    QVERIFY(!b.mouseIsDown());
}

void GraphicControlsTest::buttonDragOutAndReleaseOutside() {
    QWidget owner;
    GraphicButton b(&owner);
    b.setPictures(Filled(Qt::red), Filled(Qt::green), Filled(Qt::blue));
    QStringList* log = Record(&b, &owner);
    Send(&b, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
    // At x=40 the pointer is past the 20-pixel width, so the button gives up the pressed state and
    // raises MouseOut. The grab still delivers the release afterwards.
    Send(&b, QEvent::MouseMove, {40, 5}, Qt::LeftButton);
    QCOMPARE(b.face(), GraphicButton::Face::Up);
    QVERIFY(!b.mouseIsDown());
    Send(&b, QEvent::MouseButtonRelease, {40, 5});
    // No click of the platform: the release was not on the control.
    QCOMPARE(*log, QStringList({"MouseDown", "MouseOut", "MouseUp", "Click"}));
}

void GraphicControlsTest::buttonEdgesCountAsInside() {
    QWidget owner;
    GraphicButton b(&owner);
    b.setPictures(Filled(Qt::red), Filled(Qt::green), Filled(Qt::blue));
    QStringList* log = Record(&b, &owner);
    // At (20,10) the pointer is on the far edge of a 20×10 button, and it still counts as inside;
    // (0,0) counts as inside too.
    Send(&b, QEvent::MouseMove, {20, 10});
    QCOMPARE(b.face(), GraphicButton::Face::Move);
    Send(&b, QEvent::MouseMove, {0, 0});
    QCOMPARE(b.face(), GraphicButton::Face::Move);
    // At x=21 the pointer is one past the width, so it is outside. The move itself is still logged
    // before the MouseOut.
    Send(&b, QEvent::MouseMove, {21, 10});
    QCOMPARE(b.face(), GraphicButton::Face::Up);
    QCOMPARE(*log, QStringList({"MouseMove", "MouseMove", "MouseMove", "MouseOut"}));
}

void GraphicControlsTest::buttonHoverOutWithoutPress() {
    QWidget owner;
    GraphicButton b(&owner);
    b.setPictures(Filled(Qt::red), Filled(Qt::green), Filled(Qt::blue));
    QStringList* log = Record(&b, &owner);
    // A Leave with no hover before it raises nothing; after a move, the Leave raises MouseOut and
    // the face goes back to Up.
    Leave(&b);  // never hovered: nothing to undo
    QVERIFY(log->isEmpty());
    Send(&b, QEvent::MouseMove, {3, 3});
    Leave(&b);
    QCOMPARE(*log, QStringList({"MouseMove", "MouseOut"}));
    QCOMPARE(b.face(), GraphicButton::Face::Up);
}

void GraphicControlsTest::labelHoverTurnsCaptionWhite() {
    QWidget owner;
    GraphicLabel l(&owner);
    l.setForeBackgroundColor(QColor(255, 192, 128));
    l.setMoveLabelColor(Qt::white);
    QStringList* log = Record(&l, &owner);
    // No size is set on the label, so (80,10) is simply a point where it reacts to hover.
    Send(&l, QEvent::MouseMove, {80, 10});
    QCOMPARE(l.captionColour(), QColor(Qt::white));
    QCOMPARE(l.background(), QColor(255, 192, 128));
    Leave(&l);
    QCOMPARE(l.captionColour(), QColor(Qt::black));
    QCOMPARE(*log, QStringList({"MouseMove", "MouseOut"}));
}

void GraphicControlsTest::labelDragOutKeepsPressedBackground() {
    QWidget owner;
    GraphicLabel l(&owner);
    l.setForeBackgroundColor(QColor(255, 192, 128));
    l.setDownBackgroundColor(QColor(255, 128, 0));
    Send(&l, QEvent::MouseButtonPress, {80, 10}, Qt::LeftButton);
    QCOMPARE(l.background(), QColor(255, 128, 0));
    Send(&l, QEvent::MouseMove, {200, 10}, Qt::LeftButton);
    QVERIFY(!l.mouseIsDown());
    // Rest and pressed captions are both black, so the mouse-out step leaves the background.
    QCOMPARE(l.background(), QColor(255, 128, 0));
    // The release, not the mouse-out, puts the resting background back.
    Send(&l, QEvent::MouseButtonRelease, {200, 10});
    QCOMPARE(l.background(), QColor(255, 192, 128));
}

void GraphicControlsTest::labelReleaseOverCaption() {
    QWidget owner;
    GraphicLabel l(&owner);
    l.setCaption(QStringLiteral(" Вперед"));
    QStringList* log = Record(&l, &owner);
    QStringList labelEvents;
    connect(&l, &GraphicLabel::LabelMouseDown, &owner, [&] { labelEvents << "LabelMouseDown"; });
    connect(&l, &GraphicLabel::LabelMouseUp, &owner, [&] { labelEvents << "LabelMouseUp"; });
    connect(&l, &GraphicLabel::LabelClick, &owner, [&] { labelEvents << "LabelClick"; });
    // The caption is a child QLabel at (2,2), and the events below go straight to it in its own
    // coordinates.
    QLabel* caption = l.captionLabel();
    QCOMPARE(caption->pos(), QPoint(2, 2));
    Send(caption, QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton);
    Send(caption, QEvent::MouseButtonRelease, {3, 3});
    // Pressing and releasing over the caption raises only Click on the control itself; the press
    // and release come out as the label's own signals.
    QCOMPARE(*log, QStringList({"Click"}));
    QCOMPARE(labelEvents, QStringList({"LabelMouseDown", "LabelMouseUp", "LabelClick"}));
}

ZIGLET_UI_TEST(GraphicControlsTest)
#include "graphic_controls_test.moc"
