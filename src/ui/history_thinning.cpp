#include "ui/history_thinning.h"

#include <algorithm>
#include <vector>

namespace ziglet {

namespace {

constexpr qint64 Hour = 3600;
constexpr qint64 Day = 24 * Hour;

// The day or hour a version shares with its neighbours; versions of the last
// hour share nothing.
struct Span {
    enum { Own, HourOf, DayOf } kind;
    QDate date;
    int hour;
    bool operator==(const Span&) const = default;
};

Span SpanOf(const QDateTime& time, const QDateTime& now, int index) {
    const qint64 age = time.secsTo(now);
    if (age >= Day) return {Span::DayOf, time.date(), 0};
    if (age >= Hour) return {Span::HourOf, time.date(), time.time().hour()};
    return {Span::Own, QDate(), index};
}

}  // namespace

QList<int> VersionsToThin(const QList<VersionSize>& versions, const QDateTime& now,
                          const HistoryLimits& limits) {
    std::vector<int> kept(versions.size());
    for (int i = 0; i < int(kept.size()); ++i) kept[i] = i;
    qint64 bytes = 0;
    for (const VersionSize& v : versions) bytes += v.bytes;
    QList<int> removed;
    const auto over = [&] { return int(kept.size()) > limits.versions || bytes > limits.bytes; };
    while (kept.size() > 1 && over()) {
        // The oldest version whose day or hour a newer one shares; else the oldest.
        std::size_t victim = 0;
        for (std::size_t k = 0; k + 1 < kept.size(); ++k) {
            if (SpanOf(versions[kept[k]].time, now, kept[k]) ==
                SpanOf(versions[kept[k + 1]].time, now, kept[k + 1])) {
                victim = k;
                break;
            }
        }
        bytes -= versions[kept[victim]].bytes;
        removed << kept[victim];
        kept.erase(kept.begin() + qsizetype(victim));
    }
    std::sort(removed.begin(), removed.end());
    return removed;
}

}  // namespace ziglet
