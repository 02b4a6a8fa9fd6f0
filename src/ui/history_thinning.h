// Which versions of a program's history go when it grows past its bounds.
// Oldest first: versions older than a day are kept one a day, older than an
// hour one an hour (the newest of each day or hour stays); when that is not
// enough, the oldest go. The newest version always stays.
#pragma once

#include <QDateTime>
#include <QList>

namespace ziglet {

struct HistoryLimits {
    int versions = 200;
    qint64 bytes = 20 * 1024 * 1024;
};

struct VersionSize {
    QDateTime time;  // the hour and the day are this time's own (local time in the workbench)
    qint64 bytes = 0;
};

// `versions` oldest first; returns the indexes to remove, ascending.
QList<int> VersionsToThin(const QList<VersionSize>& versions, const QDateTime& now,
                          const HistoryLimits& limits = {});

}  // namespace ziglet
