/*
 * Holds two load passes over the program lines, each stopping at its first error. The events pass
 * finds lines that begin with the event keyword and reads each one's key code. It then scans
 * forward to the end line and stores the body's first and last lines in m.program.events, whose
 * row 0 is an empty placeholder. The labels pass keeps each line whose only colon ends it as a
 * label name.
 */
#include "program/events_labels.h"

#include <QSet>

#include "core/failure.h"
#include "core/numbers.h"
#include "core/text.h"
#include "program/declarations.h"
#include "program/load.h"
#include "words/keywords.h"

namespace ziglet {

int ReadEventKind(Machine& m, const QString& kind) {
    const QString pressed = keyword::KeyPressed.Text().toString();
    if (kind.startsWith(pressed)) {
        try {
            // For example, "нажата клавиша 38" gives 38; the value is rounded half to even and
            // held to the 16-bit range, and a code past that range is reported below.
            return int(
                RoundHalfEven(LeadingNumber(TrimBlanks(kind.mid(pressed.size()))), -32768, 32767));
        } catch (const PlatformFailure&) {
            // A key code no key can have: reported like an unknown kind.
        }
    }
    // CollectEvents sets currentLine to the header before each call, so this error points at the
    // header.
    ReportLoadError(m, m.run.currentLine, QStringLiteral("Неизвестное событие."));
    return 0;
}

void CollectEvents(Machine& m) {
    m.program.events.assign(1, EventRow{});
    const QString header = keyword::Event.Text().toString();
    const QString end = keyword::EventEnd.Text().toString();
    for (int j = 1; j <= m.program.LineCount(); ++j) {
        m.run.currentLine = j;
        const QString& h = m.program.lines[j];
        if (!h.startsWith(header)) continue;
        const int key = ReadEventKind(m, TrimBlanks(h.mid(header.size())));
        int i = j + 1;
        for (;; ++i) {
            if (i > m.program.LineCount()) {
                ReportLoadError(m, j, QStringLiteral("Не найден \"конец события\"."));
                return;
            }
            const QString body = StripComment(m.program.lines[i]);
            // This is a substring test, so any later line holding the header text before the end
            // counts as nesting.
            if (body.contains(header)) {
                ReportLoadError(m, j, QStringLiteral("Вложенные события."));
                return;
            }
            if (body.contains(end)) break;
        }
        for (int e = 1; e <= m.program.EventCount(); ++e) {
            if (m.program.events[e].key == key) {
                ReportLoadError(m, j, QStringLiteral("Повторяющееся событие."));
                return;
            }
        }
        m.program.events.push_back(EventRow{key, j + 1, i - 1});
        j = i;
    }
}

void CollectLabels(Machine& m) {
    m.program.labels.clear();
    QSet<QString>
        names;  // m.program.labels searched for each label would take the square of their count
    for (int k = 1; k <= m.program.LineCount(); ++k) {
        const QString l = StripComment(m.program.lines[k]);
        // A line qualifies only when its first colon is its last character, so "a:b:" is skipped.
        if (l.isEmpty() || l.indexOf(u':') != l.size() - 1) continue;
        const QString name = TrimBlanks(l.left(l.size() - 1));
        if (!CheckName(m, name)) {
            ReportLoadError(m, k, QStringLiteral("Неверное имя метки."));
            return;
        }
        if (names.contains(name)) {
            ReportLoadError(m, k, QStringLiteral("Повторяющееся имя метки."));
            return;
        }
        names.insert(name);
        m.program.labels.append(name);
    }
}

}  // namespace ziglet
