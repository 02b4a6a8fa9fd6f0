/*
 * Builds the HTML gallery page piece by piece. StartOfGalleryPage writes the head, styles and
 * heading, followed by a summary of zero counts, and records the byte offset of that summary.
 * SummaryLine pads every summary to one fixed length, so a later line with the real counts has the
 * same size as the first. GalleryCard turns one entry into a card: KindOf picks its colour class
 * and OutcomeText its status. EndOfGalleryPage closes what the start opened. Every shown text
 * passes through PageText, which escapes markup and makes control characters visible.
 */
#include "gallery_page.h"

#include <QRegularExpression>

#include "exit_codes.h"
#include "output.h"

namespace ziglet {

namespace {

// 1 секунду, 2 секунды, 5 секунд; a fraction takes the second form.
QString CountOf(const QString& number, const char* one, const char* few, const char* many) {
    // whole stays false for anything that is not an integer. For example, "2.5" takes the few
    // form: "2.5 секунды".
    bool whole = false;
    const qlonglong n = number.toLongLong(&whole);
    const char* form = many;
    // Examples: 21 gives one, 11 gives many, 22 gives few, 12 and 5 give many.
    if (!whole)
        form = few;
    else if (n % 10 == 1 && n % 100 != 11)
        form = one;
    else if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14))
        form = few;
    return number + u' ' + QString::fromUtf8(form);
}

// The line an error names, in either of the language's two wordings.
QString ErrorLineOf(const QString& message) {
    // The pattern is compiled once. Group 1 holds the number of "строке N" and group 2 that of "N
    // строке", and only one of them matches.
    static const QRegularExpression line(
        QStringLiteral("Ошибка в (?:строке (\\d+)|(\\d+) строке)"));
    const QRegularExpressionMatch match = line.match(message);
    if (!match.hasMatch()) return QString();
    // For "Ошибка в 7 строке", group 1 is empty, so the result is "7".
    return match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
}

QString BudgetText(const QStringList& errorLines) {
    // The first line that matches wins. A unit of "s" takes the second forms, so "stopped after
    // 2.5 s " becomes "не уложилась в 2.5 секунды".
    static const QRegularExpression budget(QStringLiteral("stopped after (\\S+) (frames|s) "));
    for (const QString& l : errorLines) {
        const QRegularExpressionMatch match = budget.match(l);
        if (!match.hasMatch()) continue;
        return QStringLiteral("не уложилась в ") +
               (match.captured(2) == u's'
                    ? CountOf(match.captured(1), "секунду", "секунды", "секунд")
                    : CountOf(match.captured(1), "кадр", "кадра", "кадров"));
    }
    // This is used when no standard error line names the budget.
    return QStringLiteral("не уложилась в отведённое время");
}

QString StoppedText(const QStringList& errorLines) {
    // The pattern is anchored at the line's start, and the first match gives the line number.
    static const QRegularExpression stopped(QStringLiteral("^STOPPED: line (\\d+):"));
    for (const QString& l : errorLines) {
        const QRegularExpressionMatch match = stopped.match(l);
        if (match.hasMatch()) return QStringLiteral("остановилась в строке ") + match.captured(1);
    }
    return QStringLiteral("остановилась");
}

QString FinishedText(const GalleryEntry& e) {
    // Only the last message is looked at, as the error the run ended on.
    const QString lastMessage = e.messages.isEmpty() ? QString() : e.messages.last();
    const QString line = ErrorLineOf(lastMessage);
    switch (e.exitCode) {
        case ExitOk:
            return QStringLiteral("без ошибок");
        case ExitMessage:
            // Every message the language shows is an error; some name no line.
            return line.isEmpty() ? QStringLiteral("ошибка: ") + lastMessage
                                  : QStringLiteral("ошибка в строке ") + line;
        case ExitLoadFailed:
            return line.isEmpty() ? QStringLiteral("не загрузилась")
                                  : QStringLiteral("не загрузилась: ошибка в строке ") + line;
        case ExitBudget:
            return BudgetText(e.errorLines);
        case ExitStopped:
            return StoppedText(e.errorLines);
        // ExitUsage and any unknown code read as a run that never started.
        default:
            return QStringLiteral("не запустилась");
    }
}

// Good, an error, or nothing to see: the card's colour.
const char* KindOf(const GalleryEntry& e) {
    // Every outcome except Finished is shown as broken: crashed, killed, unreadable, failed to
    // start and not run.
    if (e.outcome != GalleryEntry::Outcome::Finished) return "broken";
    // The verdict outweighs the exit code, so a failed check is shown as error, not as broken.
    if (e.checked) return e.passed ? "ok" : "error";
    switch (e.exitCode) {
        case ExitOk:
            return "ok";
        case ExitMessage:
        case ExitLoadFailed:
        case ExitStopped:
            return "error";
        // A budget card has its own class but takes the same red as broken in Style.
        case ExitBudget:
            return "budget";
        default:
            return "broken";
    }
}

// How a text is laid out where it is shown.
enum class Layout {
    Title,    // the page's <title>, which holds no markup
    Line,     // a name or a status: no line breaks of its own
    Message,  // as the message panel shows it: a line break at every CR LF (or LF)
    Program,  // a program's text in a <pre>: lines end at CR LF, CR or LF; tabs stay
};

// A text for the page: HTML-escaped, every control character and
// bidirectional control shown as the escape the runner prints for it, marked
// as such, so that nothing in it acts on the page or reorders its text.
QString PageText(const QString& text, Layout layout) {
    // The extra eighth only sizes the first allocation for escapes; the string still grows past
    // it.
    QString shown;
    shown.reserve(text.size() + text.size() / 8);
    const QString lineBreak =
        layout == Layout::Program ? QStringLiteral("\n") : QStringLiteral("<br>");
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A CR LF pair is detected so that it gives one break; the LF is skipped below.
        const bool crLf = c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
        // Title and Line take no breaks, so their CR and LF fall through to the control escape. In
        // Message a lone CR is escaped too, while in Program it ends a line.
        if (layout != Layout::Line && layout != Layout::Title &&
            (crLf || c == u'\n' || (c == u'\r' && layout == Layout::Program))) {
            shown += lineBreak;
            i += crLf ? 1 : 0;
        } else if (c == u'\t' && layout == Layout::Program) {
            shown += c;
        } else if (c.category() == QChar::Other_Control || IsBidiControl(c)) {
            // The title holds no markup, so it gets the bare escape without the span.
            if (layout == Layout::Title)
                shown += VisibleText(c);
            else
                shown += QStringLiteral("<span class=\"escape\">") + VisibleText(c) +
                         QStringLiteral("</span>");
        } else if (c == u'&') {
            shown += QStringLiteral("&amp;");
        } else if (c == u'<') {
            shown += QStringLiteral("&lt;");
        } else if (c == u'>') {
            shown += QStringLiteral("&gt;");
        } else if (c == u'"') {
            // Quotes are escaped because the name also goes into the alt attributes of the card's
            // images.
            shown += QStringLiteral("&quot;");
        } else {
            shown += c;
        }
    }
    return shown;
}

// The card classes match what KindOf returns. The escape class marks PageText's escapes, and
// missing and extra colour the difference legend.
const char* const Style = R"(
body { font-family: "DejaVu Sans", sans-serif; margin: 16px; background: #f4f4f0; color: #202020; }
h1 { font-size: 22px; margin: 0 0 6px; }
.summary { font-size: 16px; margin: 0 0 16px; }
.cards { display: grid; grid-template-columns: repeat(auto-fill, minmax(420px, 1fr)); gap: 14px; }
.card { background: #fff; border: 1px solid #ccc; border-left: 8px solid #888; padding: 10px 12px; }
.card.ok { border-left-color: #2e8b3a; }
.card.error { border-left-color: #d08a00; }
.card.budget, .card.broken { border-left-color: #c0392b; }
h2 { font-size: 17px; margin: 0 0 4px; overflow-wrap: anywhere; }
.status { font-weight: bold; margin: 0 0 8px; }
.card.ok .status { color: #1f6b29; }
.card.error .status { color: #8a5a00; }
.card.budget .status, .card.broken .status { color: #a0281c; }
img { display: block; width: 100%; max-width: 800px; aspect-ratio: 4 / 3; border: 1px solid #999; background: #000; }
.noscreen { padding: 40px 0; text-align: center; color: #666; border: 1px dashed #aaa; }
.messages { margin: 8px 0 0; padding-left: 20px; }
.messages li { overflow-wrap: anywhere; }
.matched, .legend { margin: 8px 0 4px; }
.missing { color: #dc1e1e; font-weight: bold; }
.extra { color: #1e5ae6; font-weight: bold; }
.escape { font-family: "DejaVu Sans Mono", monospace; color: #a0281c; }
details { margin-top: 8px; }
summary { cursor: pointer; color: #3a3a3a; }
pre { font-family: "DejaVu Sans Mono", monospace; font-size: 13px; background: #f7f7f7; padding: 6px;
      overflow-x: auto; max-height: 480px; }
)";

}  // namespace

QString OutcomeText(const GalleryEntry& e) {
    // The verdict is used only for a run that finished. A passed one shows stars as that many ★
    // characters.
    if (e.checked && e.outcome == GalleryEntry::Outcome::Finished)
        return e.passed ? QStringLiteral("задание выполнено ") + QString(e.stars, QChar(0x2605))
                        : QStringLiteral("задание не выполнено: ") + e.reason;
    switch (e.outcome) {
        case GalleryEntry::Outcome::Finished:
            return FinishedText(e);
        case GalleryEntry::Outcome::Unreadable:
            return e.whyUnreadable;
        case GalleryEntry::Outcome::Crashed:
            return QStringLiteral("программа упала");
        case GalleryEntry::Outcome::Killed:
            return QStringLiteral("зависла и была остановлена");
        case GalleryEntry::Outcome::FailedToStart:
        // Both cases fall through to "не запустилась".
        case GalleryEntry::Outcome::NotRun:
            break;
    }
    return QStringLiteral("не запустилась");
}

Tally& Tally::Count(const GalleryEntry& entry) {
    const QByteArray kind = KindOf(entry);
    // Budget and broken cards both count as other.
    ++(kind == "ok" ? ok : kind == "error" ? errors : other);
    return *this;
}

GalleryPageStart StartOfGalleryPage(const QString& title, size_t programs, bool task) {
    const QString heading = title.isEmpty() ? QStringLiteral("Программы класса")
                                            : QStringLiteral("Программы класса: ") + title;
    GalleryPageStart start;
    start.bytes =
        (QStringLiteral(
             "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n<title>") +
         PageText(heading, Layout::Title) + QStringLiteral("</title>\n<style>") +
         QString::fromUtf8(Style) + QStringLiteral("</style>\n</head>\n<body>\n<h1>") +
         PageText(heading, Layout::Line) + QStringLiteral("</h1>\n"))
            .toUtf8();
    // The offset is in UTF-8 bytes, the same units as the bytes written to the page.
    start.summaryAt = start.bytes.size();
    // The starting summary counts a default Tally, with every count at zero.
    start.bytes += SummaryLine(Tally(), programs, task) + "<div class=\"cards\">\n";
    return start;
}

QByteArray SummaryLine(const Tally& tally, size_t programs, bool task) {
    auto line = [programs, task](size_t ok, size_t errors, size_t other) {
        return QString::fromUtf8(
                   task ? "<p class=\"summary\">Программ: %1. Выполнили задание: %2. Не "
                          "выполнили: %3. Упали или не прочитаны: %4.</p>"
                        : "<p class=\"summary\">Программ: %1. Без ошибок: %2. С ошибками: %3. "
                          "Не уложились, упали или не прочитаны: %4.</p>")
            .arg(programs)
            .arg(ok)
            .arg(errors)
            .arg(other)
            .toUtf8();
    };
    // Blanks after it fill the width of the longest counts.
    const qsizetype width = line(programs, programs, programs).size();
    // leftJustified only pads, and the newline comes after the padding, so the line's length stays
    // fixed.
    return line(tally.ok, tally.errors, tally.other).leftJustified(width, ' ') + '\n';
}

QByteArray GalleryCard(const GalleryEntry& e) {
    // The name is escaped once and used both in the heading and inside the alt attributes.
    const QString name = PageText(e.name, Layout::Line);
    QString html =
        QStringLiteral("<section class=\"card %1\">\n<h2>%2</h2>\n<p class=\"status\">%3</p>\n")
            .arg(QString::fromLatin1(KindOf(e)), name, PageText(OutcomeText(e), Layout::Message));
    if (e.png.isEmpty())
        html += QStringLiteral("<div class=\"noscreen\">нет экрана</div>\n");
    else
        html +=
            QStringLiteral("<img alt=\"Экран программы %1\" src=\"data:image/png;base64,%2\">\n")
                .arg(name, QString::fromLatin1(e.png.toBase64()));
    // matched is set only when the run's check printed a MATCHED line.
    if (!e.matched.isEmpty())
        html += QStringLiteral("<p class=\"matched\">Совпало: ") +
                PageText(e.matched, Layout::Line) + QStringLiteral("</p>\n");
    if (!e.difference.isEmpty())
        html += QStringLiteral(
                    "<p class=\"legend\">Отличия от решения: <span class=\"missing\">"
                    "красное</span> — не нарисовано, <span class=\"extra\">синее</span> "
                    "— лишнее.</p>\n<img alt=\"Отличия программы %1 от решения\" "
                    "src=\"data:image/png;base64,%2\">\n")
                    .arg(name, QString::fromLatin1(e.difference.toBase64()));
    if (!e.messages.isEmpty()) {
        html += QStringLiteral("<ul class=\"messages\">\n");
        for (const QString& m : e.messages)
            html +=
                QStringLiteral("<li>") + PageText(m, Layout::Message) + QStringLiteral("</li>\n");
        html += QStringLiteral("</ul>\n");
    }
    // An unreadable entry has no text to show. The others get their program text folded inside
    // details.
    if (e.outcome != GalleryEntry::Outcome::Unreadable)
        html += QStringLiteral("<details>\n<summary>Текст программы</summary>\n<pre>") +
                PageText(e.text, Layout::Program) + QStringLiteral("</pre>\n</details>\n");
    html += QStringLiteral("</section>\n");
    return html.toUtf8();
}

QByteArray EndOfGalleryPage() {
    // This closes the cards div that StartOfGalleryPage opened after the summary.
    return QByteArrayLiteral("</div>\n</body>\n</html>\n");
}

}  // namespace ziglet
