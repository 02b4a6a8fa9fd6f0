// The gallery's page: self-contained HTML (screens embedded as data: URLs),
// a summary line at the top, then one card per program. It is written as the
// runs finish, a card at a time, so the summary line is first written as
// blanks of its full width and filled in at the end.
#pragma once

#include <QByteArray>
#include <QString>

#include "gallery_entry.h"

namespace ziglet {

// How the run ended, in words for a teacher: "без ошибок", "ошибка в строке 3".
QString OutcomeText(const GalleryEntry& entry);

// The programs counted as the summary line counts them.
struct Tally {
    size_t ok = 0, errors = 0, other = 0;
    Tally& Count(const GalleryEntry& entry);
};

struct GalleryPageStart {
    QByteArray bytes;
    qsizetype summaryAt = 0;  // where the summary line starts
};

// Everything before the first card.
GalleryPageStart StartOfGalleryPage(const QString& title, size_t programs, bool task = false);
// The summary line, as wide for any tally of this many programs; with a task,
// the programs that did it and those that did not.
QByteArray SummaryLine(const Tally& tally, size_t programs, bool task = false);
QByteArray GalleryCard(const GalleryEntry& entry);
QByteArray EndOfGalleryPage();

}  // namespace ziglet
