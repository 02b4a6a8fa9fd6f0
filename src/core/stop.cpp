#include "core/stop.h"

#include "core/editor_lines.h"
#include "core/numbers.h"
#include "core/text.h"

namespace ziglet {

QString LineMessage(int line, const QString& text) {
    return QStringLiteral("Ошибка в строке") + NumberText(line) + u'.' + CrLf + text;
}

void ReportRunError(Machine& m, const QString& text, const QString& hint) {
    m.pace.endedInError = true;
    m.speaker.ShowMessage(LineMessage(m.run.currentLine, text));
    if (!hint.isEmpty()) m.speaker.ShowHint(hint);
    StopRun(m);
}

void ReportStandaloneError(Machine& m, const QString& text) {
    m.pace.endedInError = true;
    m.speaker.ShowMessage(text);
    StopRun(m);
}

void ReportGivingUp(Machine& m) {
    const int line = m.run.currentLine;
    const bool known = line >= 1 && line <= m.program.LineCount();
    m.speaker.RunGaveUp(line, known ? TrimBlanks(ReadEditorLine(m.editor, line).text) : QString());
}

void StopRun(Machine& m) {
    // Every path that ends a run comes here, and more than one may come for
    // the same run: the first ends it, the others find nothing to end.
    // Whoever stops a run may clear `running` first; the screen says it was on.
    if (!m.run.running && !m.run.screenReady && !m.run.mainStarted) return;
    m.run.screenReady = false;
    m.run.running = false;
    m.run.mainStarted = false;
    m.stage.sprites.clear();
    m.stage.images.Clear();  // shown pixels stay with whoever still holds them
    m.stage.sounds.Clear();  // and a playing sound with the player
    m.screen.ShowGameScreen(false);
    m.workbench.UnlockWorkbench();
    m.editor.FocusEditor();
    m.workbench.AfterStop();
}

}  // namespace ziglet
