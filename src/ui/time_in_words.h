// When a version was kept, as a child reads it: "только что", "5 минут
// назад", "сегодня в 9:05", "вчера в 14:05", "3 марта в 10:00".
#pragma once

#include <QDateTime>
#include <QString>

namespace ziglet {

// The form of a Russian noun after a count: "минуту", "минуты" or "минут"
// for 1, 2 and 5 (21 is like 1, 12 like 5).
QString CountedWord(qint64 count, const QString& one, const QString& few, const QString& many);

// `then` and `now` in the same time zone; a time after `now` is "только что".
QString TimeInWords(const QDateTime& then, const QDateTime& now);

}  // namespace ziglet
