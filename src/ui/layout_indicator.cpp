/*
 * Shows which layout is on and translates typing. An application-wide event filter sees every key
 * press and notes from its text which alphabet the system types. While Russian translation is on,
 * it replaces a key press aimed at an editable text box of the window with one that carries the
 * Russian letters. The two pictures share one spot, and ShowRussian shows exactly one of them.
 */
#include "ui/layout_indicator.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "ui/art.h"
#include "ui/click_label.h"

namespace ziglet {

namespace {

ClickLabel* KeyboardPicture(QWidget* window, const QString& art, const QString& tip) {
    auto* label = new ClickLabel(window);
    label->setPixmap(UiArt(art));
    // Both pictures get this same rectangle, so only the visible one can be clicked.
    label->setGeometry(772, 572, 16, 16);
    label->setCursor(Qt::PointingHandCursor);
    label->setToolTip(tip);
    return label;
}

}  // namespace

LayoutIndicator::LayoutIndicator(QWidget* window)
    : QObject(window),
      window_(window),
      english_(KeyboardPicture(window, QStringLiteral("keyb_en"),
                               QStringLiteral(" Английская раскладка: нажмите для русской "))),
      russian_(KeyboardPicture(window, QStringLiteral("keyb_ru"),
                               QStringLiteral(" Русская раскладка: нажмите для английской "))) {
    connect(english_, &ClickLabel::Clicked, this, &LayoutIndicator::EnglishClicked);
    connect(russian_, &ClickLabel::Clicked, this, &LayoutIndicator::RussianClicked);
    ShowRussian(false);
    // Installed on the application, so key presses for every widget pass through the filter first;
    // the destructor removes it.
    qApp->installEventFilter(this);
}

LayoutIndicator::~LayoutIndicator() {
    qApp->removeEventFilter(this);
}

void LayoutIndicator::KeyboardStat() {
    if (layout_.ActiveLayoutName() == RussianLayout) {
        // When the system now types Cyrillic by itself, reapplying Russian turns the translation
        // off, yet the indicator still shows Ru.
        layout_.ActivateLayout(RussianLayout);
        ShowRussian(true);
    } else {
        // Any other layout becomes US English.
        layout_.ActivateLayout(EnglishLayout);
        ShowRussian(false);
    }
}

void LayoutIndicator::EnglishClicked() {
    layout_.ActivateLayout(RussianLayout);
    ShowRussian(true);
    if (focusEditor) focusEditor();
}

void LayoutIndicator::RussianClicked() {
    layout_.ActivateLayout(EnglishLayout);
    ShowRussian(false);
    if (focusEditor) focusEditor();
}

void LayoutIndicator::ShowRussian(bool russian) {
    russian_->setVisible(russian);
    english_->setVisible(!russian);
}

bool LayoutIndicator::IsTextBox(QObject* object) const {
    auto* widget = qobject_cast<QWidget*>(object);
    // Text boxes of other top-level windows are left alone, and so are read-only ones.
    if (!widget || widget->window() != window_) return false;
    if (auto* line = qobject_cast<QLineEdit*>(widget)) return !line->isReadOnly();
    if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) return !text->isReadOnly();
    if (auto* text = qobject_cast<QTextEdit*>(widget)) return !text->isReadOnly();
    return false;
}

bool LayoutIndicator::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || resending_) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Noted before the translation test, so the system's alphabet is tracked even while
    // translation is off.
    layout_.NoteSystemText(key->text());
    if (!layout_.translating() || !IsTextBox(watched)) return false;
    // Shortcuts keep their keys.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString russian = RussianOnSameKeys(key->text());
    // A key whose text has no Russian counterpart, such as a digit or Enter, passes through
    // unchanged.
    if (russian == key->text()) return false;
    QKeyEvent translated(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                         key->nativeVirtualKey(), key->nativeModifiers(), russian,
                         key->isAutoRepeat(), key->count());
    // The translated event passes through this filter again, and the flag lets it through
    // untouched, so its Cyrillic text is not taken for the system's own alphabet. Returning true
    // then drops the original key.
    resending_ = true;
    QApplication::sendEvent(watched, &translated);
    resending_ = false;
    return true;
}

}  // namespace ziglet
