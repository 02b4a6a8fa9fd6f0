// The gallery's page: self-contained HTML (screens embedded as data: URLs),
// one card per program in the given order, a summary line at the top.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "gallery_entry.h"

namespace ziglet {

// How the run ended, in words for a teacher: "без ошибок", "ошибка в строке 3".
QString OutcomeText(const GalleryEntry& entry);

QByteArray GalleryPage(const QString& title, const std::vector<GalleryEntry>& entries);

}  // namespace ziglet
