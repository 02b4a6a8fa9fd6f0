/*
 * Says in Russian how long ago a moment was, with each counted noun in the form its number needs.
 */
#include "ui/time_in_words.h"

#include <QLocale>

namespace ziglet {

// Russian plural choice: last two digits 11–14 take many; otherwise a last digit of 1 takes one,
// 2–4 few, the rest many. So 21 gives one, 23 few, 112 many.
QString CountedWord(qint64 count, const QString& one, const QString& few, const QString& many) {
    const qint64 lastTwo = count % 100, last = count % 10;
    if (lastTwo >= 11 && lastTwo <= 14) return many;
    if (last == 1) return one;
    if (last >= 2 && last <= 4) return few;
    return many;
}

QString TimeInWords(const QDateTime& then, const QDateTime& now) {
    // Whole minutes, rounded toward zero; a moment in the future gives a count below 1 and so
    // "только что".
    const qint64 minutes = then.secsTo(now) / 60;
    if (minutes < 1) return QStringLiteral("только что");
    if (minutes < 60)
        return QStringLiteral("%1 %2 назад")
            .arg(minutes)
            .arg(CountedWord(minutes, QStringLiteral("минуту"), QStringLiteral("минуты"),
                             QStringLiteral("минут")));
    const QString clock = then.time().toString(QStringLiteral("H:mm"));
    // Calendar days between the dates, not elapsed time: then 22:30 and now 00:10 next day, 100
    // minutes apart, gives 1 and "вчера в 22:30".
    const qint64 days = then.date().daysTo(now.date());
    if (days == 0) return QStringLiteral("сегодня в ") + clock;
    if (days == 1) return QStringLiteral("вчера в ") + clock;
    // Month names in the genitive: "3 марта".
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const QString format = then.date().year() == now.date().year() ? QStringLiteral("d MMMM")
                                                                   : QStringLiteral("d MMMM yyyy");
    return russian.toString(then.date(), format) + QStringLiteral(" в ") + clock;
}

}  // namespace ziglet
