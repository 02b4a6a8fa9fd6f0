// Offers while typing in the program editor: after two letters of a word, the
// language's words and the program's names; after "кот = ", "фон = " or
// "звук = ", the files of Картинки, Фоны or Звуки; after "перейти к ", the
// program's labels. Tab or Enter takes the
// highlighted offer in place of the letters typed, Esc closes the list, and
// typing on makes it follow or close.
#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

#include "ui/offer_place.h"
#include "ui/offer_popup.h"

class QKeyEvent;

namespace ziglet {

class ProgramEditor;

class EditorOffers : public QObject {
    Q_OBJECT
public:
    explicit EditorOffers(ProgramEditor* editor);

    // The folder that holds Картинки, Фоны and Звуки, asked at each offer of files.
    std::function<QString()> programFolder;

    // The setting "Подсказывать слова при наборе"; off closes the list.
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }

    // A key for the list while it is open: true when the list took it.
    bool TakeKey(const QKeyEvent& event);
    // What an edit of the editor's is to the list: typed text opens it or
    // makes it follow, an erased letter makes it follow, anything else closes it.
    enum class Edit { Typed, Erased, Other };
    void Follow(Edit edit, const std::function<void()>& change);
    void Close();

    bool open() const;
    QStringList offers() const;
    QString highlighted() const;
    // Created at the first offer, on the editor's window.
    OfferPopup* popup() const { return popup_; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Refresh(bool opens);
    void Show(const std::vector<OfferPopup::Entry>& entries, bool highlight);
    void Take(const QString& text);
    std::vector<OfferPopup::Entry> FilesFor(const OfferPlace& place, bool* typedWhole);

    ProgramEditor* editor_;
    OfferPopup* popup_ = nullptr;
    OfferPlace place_;
    bool enabled_ = true;
    bool following_ = false;  // the editor is changing at a key the list follows
    // The files of the folder offered last, listed once while the list stays open.
    QString listedFolder_;
    QStringList listedFiles_;
};

}  // namespace ziglet
