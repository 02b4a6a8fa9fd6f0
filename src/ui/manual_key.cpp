/*
 * Opens the manual on a bare F1 in the program editor: a filter installed on the editor maps the
 * caret's line and column to a section, builds the page address and hands it to the callback.
 */
#include "ui/manual_key.h"

#include <QKeyEvent>
#include <QTextBlock>

#include "ui/about_panels.h"
#include "ui/manual_anchors.h"
#include "ui/program_editor.h"

namespace ziglet {

QUrl ManualPage(const QString& section) {
    QUrl page = MakerPage();
    if (!section.isEmpty()) page.setFragment(section);
    return page;
}

ManualKey::ManualKey(ProgramEditor* editor, std::function<void(const QUrl&)> open)
    : QObject(editor), editor_(editor), open_(std::move(open)) {
    editor->installEventFilter(this);
}

QUrl ManualKey::PageAtCaret() const {
    const QTextCursor caret = editor_->textCursor();
    return ManualPage(ManualAnchor(caret.block().text(), caret.positionInBlock()));
}

bool ManualKey::eventFilter(QObject* watched, QEvent* event) {
    if (watched != editor_ || event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Only the keypad flag may come with F1; Shift+F1 or Ctrl+F1 go on to the editor.
    if (key->key() != Qt::Key_F1 || (key->modifiers() & ~Qt::KeypadModifier)) return false;
    if (open_) open_(PageAtCaret());
    return true;
}

}  // namespace ziglet
