// What the editor may offer at the caret of a line being typed: a word of the
// language or a name for the word the caret ends, or a file after the "=" of
// a picture, "фон" or "звук".
#pragma once

#include <QString>
#include <QStringView>
#include <functional>

namespace ziglet {

enum class OfferKind { None, Words, Files, Labels };

struct OfferPlace {
    OfferKind kind = OfferKind::None;
    int start = 0;   // the column where the letters typed so far begin
    QString typed;   // those letters, up to the caret
    QString folder;  // Files: the folder beside the program they come from
    bool operator==(const OfferPlace&) const = default;
};

// The letters before `column` in `line`: two letters or more of a word that
// starts with a letter and ends at the caret, outside texts, comments and the
// name a declaration makes; or anything after "кот =", "фон =", "звук =" once
// something (a blank) follows the "="; or the letters of the word after
// "перейти к ", none yet included, which name a label. `isPicture` tells a
// declared picture's name, in lower case.
OfferPlace OfferPlaceAt(QStringView line, int column,
                        const std::function<bool(const QString&)>& isPicture);

}  // namespace ziglet
