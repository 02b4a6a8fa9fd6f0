/*
 * Shows a list of offers under the word being typed in ProgramEditor. Each edit is wrapped in
 * Follow, which sets following_ so that the caret and scroll changes the edit causes do not close
 * the list. Follow then calls Refresh. Refresh collects the program's declared names, labels and
 * picture names, asks OfferPlaceAt what kind of place the caret is in, and ranks the matching
 * words, names, labels or folder files. Show then places the OfferPopup at the start of the typed
 * word. TakeKey steers the list from the keyboard, and Take replaces the typed letters with the
 * chosen offer. Focus loss, hiding, moving, resizing, font changes, caret moves and scrolling all
 * close the list.
 */
#include "ui/editor_offers.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>

#include "platform/files.h"
#include "ui/program_editor.h"
#include "ui/program_highlighter.h"
#include "ui/word_offers.h"
#include "words/keywords.h"

namespace ziglet {

namespace {

// The list's font is never larger than 16 points, however far the editor is zoomed.
constexpr qreal LargestListFont = 16;  // points; a zoomed editor keeps a list that fits
constexpr int TextIndent = 6;          // the list's frame and the item's padding

// Labels are numbered 0, 1, 2 … and declared names -1, -2 … in document order.
struct ProgramNames {
    std::vector<OfferCandidate> declared;  // each a word of its own, apart from the language's
    QSet<QString> pictures;
    std::vector<OfferCandidate> labels;
};

// The names the program declares, except on the line being typed: its own
// declaration is only a beginning.
ProgramNames NamesIn(const QTextDocument& document, const QTextBlock& typing) {
    ProgramNames found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block == typing) continue;
        const QString text = block.text();
        if (const QString label = LabelName(text); !label.isEmpty()) {
            found.labels.push_back({label, int(found.labels.size())});
            // A label line is not checked for a declaration as well.
            continue;
        }
        const QString name = DeclaredName(text);
        if (name.isEmpty()) continue;
        found.declared.push_back({name, -1 - int(found.declared.size())});
        // A declaration whose trimmed line starts with the picture keyword, in any letter case,
        // also enters pictures. Refresh passes that set to OfferPlaceAt.
        if (QStringView(text).trimmed().startsWith(keyword::Picture.Text(), Qt::CaseInsensitive))
            found.pictures.insert(name);
    }
    return found;
}

// The candidates ranked for the letters typed, each shown in the style
// `styleOf` gives its index.
std::vector<OfferPopup::Entry> Ranked(const OfferPlace& place,
                                      const std::vector<OfferCandidate>& candidates,
                                      const std::function<OfferStyle(std::size_t)>& styleOf,
                                      bool* typedWhole) {
    const RankedOffers ranked = RankOffers(place.typed, candidates);
    *typedWhole = ranked.typedWhole;
    std::vector<OfferPopup::Entry> entries;
    // ranked.best holds indices into candidates. styleOf gets the same index, so a caller with a
    // combined list can tell which part it came from.
    for (std::size_t k : ranked.best) entries.push_back({candidates[k].text, styleOf(k)});
    return entries;
}

}  // namespace

EditorOffers::EditorOffers(ProgramEditor* editor) : QObject(editor), editor_(editor) {
    editor_->installEventFilter(this);
    connect(editor_, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        // Caret moves from clicks or arrow keys close the list. Moves made during Follow or Take,
        // when following_ is set, are ignored.
        if (!following_) Close();
    });
    // Scrolling moves the text away from the list, so the list closes.
    for (QScrollBar* bar : {editor_->verticalScrollBar(), editor_->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (!following_) Close();
        });
}

void EditorOffers::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) Close();
}

bool EditorOffers::open() const {
    return popup_ && popup_->isVisible();
}

QStringList EditorOffers::offers() const {
    return open() ? popup_->texts() : QStringList();
}

QString EditorOffers::highlighted() const {
    return open() ? popup_->highlighted() : QString();
}

void EditorOffers::Close() {
    if (popup_) popup_->hide();
    listedFolder_.clear();
    listedFiles_.clear();
}

bool EditorOffers::TakeKey(const QKeyEvent& event) {
    if (!open()) return false;
    // The keypad modifier is masked off, so keypad arrows and keypad Enter count as plain keys.
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    // Any other modifier, such as Ctrl with Up, leaves the key to the editor.
    if (mods != Qt::NoModifier) return false;
    switch (event.key()) {
        case Qt::Key_Up:
            popup_->MoveHighlight(-1);
            return true;
        case Qt::Key_Down:
            popup_->MoveHighlight(1);
            return true;
        case Qt::Key_PageUp:
            popup_->MoveHighlight(-OfferPopup::RowsShown);
            return true;
        case Qt::Key_PageDown:
            popup_->MoveHighlight(OfferPopup::RowsShown);
            return true;
        case Qt::Key_Escape:
            Close();
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            const QString chosen = popup_->highlighted();
            // Nothing highlighted (the word is typed whole): the key is the editor's.
            if (chosen.isEmpty()) {
                Close();
                return false;
            }
            Take(chosen);
            return true;
        }
        default:
            return false;
    }
}

void EditorOffers::Follow(Edit edit, const std::function<void()>& change) {
    // For Other, following_ stays false, so the cursor change it causes closes the list through
    // the cursorPositionChanged connection.
    following_ = edit != Edit::Other;
    change();
    following_ = false;
    // Typing may open the list. Erasing only refreshes a list that is already open, and never
    // opens one.
    if (edit == Edit::Typed)
        Refresh(true);
    else if (edit == Edit::Erased && open())
        Refresh(false);
}

void EditorOffers::Refresh(bool opens) {
    const QTextCursor cursor = editor_->textCursor();
    if (!enabled_ || editor_->isReadOnly() || !editor_->isEnabled() || cursor.hasSelection())
        return Close();
    const QTextBlock block = cursor.block();
    const ProgramNames names = NamesIn(*editor_->document(), block);
    const OfferPlace place =
        OfferPlaceAt(block.text(), cursor.positionInBlock(),
                     [&](const QString& name) { return names.pictures.contains(name); });
    // While erasing, a place of another kind than the one listed closes the list instead of
    // switching to another list.
    if (place.kind == OfferKind::None || (!opens && place.kind != place_.kind)) return Close();
    bool typedWhole = false;
    std::vector<OfferPopup::Entry> entries;
    if (place.kind == OfferKind::Files) {
        entries = FilesFor(place, &typedWhole);
    } else if (place.kind == OfferKind::Labels) {
        entries = Ranked(
            place, names.labels, [](std::size_t) { return OfferStyle::Label; }, &typedWhole);
    } else {
        // Language words come first, then declared names. With, say, 50 words, k = 49 is styled as
        // a word and k = 50 is the first name.
        std::vector<OfferCandidate> candidates = LanguageOffers();
        const std::size_t words = candidates.size();
        candidates.insert(candidates.end(), names.declared.begin(), names.declared.end());
        entries = Ranked(
            place, candidates,
            [words](std::size_t k) { return k < words ? OfferStyle::Word : OfferStyle::Name; },
            &typedWhole);
    }
    if (entries.empty()) return Close();
    place_ = place;
    // Nothing is highlighted when the typed word is already whole. TakeKey then leaves Tab and
    // Enter to the editor.
    Show(entries, !typedWhole);
}

std::vector<OfferPopup::Entry> EditorOffers::FilesFor(const OfferPlace& place, bool* typedWhole) {
    // Without a programFolder callback, FindEntry gets an empty base.
    const QString folder =
        FindEntry(programFolder ? programFolder() : QString(), place.folder, EntryKind::Folder);
    if (folder.isEmpty()) return {};
    // The listing is read again only when the folder changes. Close clears it, so the folder is
    // listed afresh each time the list opens.
    if (folder != listedFolder_) {
        listedFolder_ = folder;
        listedFiles_ = RegularFileNames(folder, QDir::Name | QDir::IgnoreCase);
    }
    std::vector<OfferCandidate> candidates;
    for (const QString& file : listedFiles_) candidates.push_back({file, int(candidates.size())});
    return Ranked(
        place, candidates, [](std::size_t) { return OfferStyle::File; }, typedWhole);
}

void EditorOffers::Show(const std::vector<OfferPopup::Entry>& entries, bool highlight) {
    if (!popup_) {
        // The popup is a child of the editor's window, not of the editor, so it can reach past the
        // editor's viewport.
        popup_ = new OfferPopup(editor_->window());
        connect(popup_, &OfferPopup::Clicked, this, &EditorOffers::Take);
    }
    QFont font = editor_->font();
    font.setPointSizeF(std::min(font.pointSizeF(), LargestListFont));
    popup_->SetOffers(entries, highlight, font, editor_->wordPalette());

    QTextCursor start = editor_->textCursor();
    start.setPosition(start.block().position() + place_.start);
    const QRect line = editor_->cursorRect(start);
    QWidget* area = popup_->parentWidget();
    // The word's line rectangle comes in viewport coordinates and is mapped into the popup
    // parent's coordinates.
    const QPoint topLeft = editor_->viewport()->mapTo(area, line.topLeft());
    // Moving the list left by TextIndent lines its text up with the typed word, despite the frame
    // and padding.
    popup_->ShowAt(QRect(topLeft, line.size()), topLeft.x() - TextIndent);
}

void EditorOffers::Take(const QString& text) {
    QTextCursor cursor = editor_->textCursor();
    const int caret = cursor.position();
    following_ = true;
    // The edit block makes the replacement a single undo step.
    cursor.beginEditBlock();
    // The selection runs from the word's start to the caret. For example, with place_.start at 4
    // and the caret at 7 in the block, the three typed letters are replaced.
    cursor.setPosition(cursor.block().position() + place_.start);
    cursor.setPosition(caret, QTextCursor::KeepAnchor);
    cursor.insertText(text);
    cursor.endEditBlock();
    editor_->setTextCursor(cursor);
    following_ = false;
    Close();
}

bool EditorOffers::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::FocusOut:
        case QEvent::EnabledChange:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::FontChange:
            Close();
            break;
        default:
            break;
    }
    // The base filter returns false, so the editor still gets every event this filter watches.
    return QObject::eventFilter(watched, event);
}

}  // namespace ziglet
