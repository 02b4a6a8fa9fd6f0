// The list of offers under the line being typed (above it when there is no
// room below), with a line saying how to take one. It never takes the focus:
// the editor keeps the keys and moves the highlight.
#pragma once

#include <QFrame>
#include <QStringList>

class QLabel;
class QListWidget;

namespace ziglet {

struct WordPalette;

enum class OfferStyle { Word, Name, File, Label };

class OfferPopup : public QFrame {
    Q_OBJECT
public:
    static constexpr int RowsShown = 7;

    explicit OfferPopup(QWidget* parent);

    struct Entry {
        QString text;
        OfferStyle style;
    };
    // Fills the list, words and names as the editor's palette writes them;
    // the first entry is highlighted when `highlight`.
    void SetOffers(const std::vector<Entry>& entries, bool highlight, const QFont& font,
                   const WordPalette& palette);
    // Shows the list at `left` under `line` (both in the parent's coordinates),
    // or above the line when it would leave the parent at the bottom.
    void ShowAt(const QRect& line, int left);
    // Moves the highlight by `rows`, staying within the list.
    void MoveHighlight(int rows);
    // The highlighted text; empty when none is.
    QString highlighted() const;
    QStringList texts() const;
    QListWidget* list() const { return list_; }

signals:
    void Clicked(const QString& text);

private:
    QListWidget* list_;
    QLabel* hint_;
};

}  // namespace ziglet
