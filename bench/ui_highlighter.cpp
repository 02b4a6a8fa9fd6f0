// One keystroke in a 65000-character program in the editor's document, with
// and without the colouring, and one that changes a declared name (which
// colours again every line using it); pastes into an empty coloured document:
// the large program, 65000 bytes of declarations each used on a line, and
// 10 000 declared names with 10 000 lines using them.
//   QT_QPA_PLATFORM=offscreen build/bench/bench_ui_highlighter
//       --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
// A keystroke with colouring should stay under 5 ms (median), a paste of up to
// 65000 bytes under 100 ms.
#include <benchmark/benchmark.h>

#include <QPlainTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

#include "ui/program_highlighter.h"
#include "ui_main.h"

using namespace ziglet;

namespace {

constexpr int ProgramSize = 65000;

// Lines like the shipped examples', repeated to the size; one declaration at the top.
QString LargeProgram() {
    const QString piece = QStringLiteral(
        "' Кот и стрелки: нажимай стрелки на клавиатуре\n"
        "повторять для число = 1 до 10 {\n"
        "   пиши 10, число * 17, \"2 x \" + число + \" = \" + число * 2\n"
        "   кот.место случайное * 700, 0   ' новая звезда\n"
        "   если кот.y < 430 то перейти к полет\n"
        "   цвет RGB(длина / 2, 250 - длина / 2, 255)\n"
        "}\n"
        "полет:\n"
        "событие нажата клавиша 37\n"
        "   кот.угол = 270\n"
        "конец события\n");
    QString text = QStringLiteral("переменная число\nпеременная длина\nкартинка кот\n");
    while (text.size() + piece.size() <= ProgramSize) text += piece;
    text += QString(ProgramSize - text.size() - 1, u' ') + u'\n';
    return text;
}

struct Editor {
    explicit Editor(bool coloured, const QString& text = LargeProgram()) {
        document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans Mono"), 10));
        document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
        document.setPlainText(text);
        if (coloured) highlighter = std::make_unique<ProgramHighlighter>(&document);
        // The first colouring is queued; until it has run, edits are not coloured.
        QCoreApplication::processEvents();
        document.documentLayout()->documentSize();  // laid out once, as shown
    }
    QTextDocument document;
    std::unique_ptr<ProgramHighlighter> highlighter;
};

// Types a letter at `position` and takes it back; only the typing is timed.
void Keystroke(benchmark::State& state, bool coloured, int position) {
    Editor editor(coloured);
    QTextCursor cursor(&editor.document);
    for (auto _ : state) {
        cursor.setPosition(position);
        cursor.insertText(QStringLiteral("к"));
        state.PauseTiming();
        cursor.deletePreviousChar();
        state.ResumeTiming();
    }
}

void BM_KeystrokePlain(benchmark::State& state) {
    Keystroke(state, false, ProgramSize / 2);
}
BENCHMARK(BM_KeystrokePlain)->Unit(benchmark::kMillisecond);

void BM_KeystrokeColoured(benchmark::State& state) {
    Keystroke(state, true, ProgramSize / 2);
}
BENCHMARK(BM_KeystrokeColoured)->Unit(benchmark::kMillisecond);

// After "переменная число": the name changes, so every line using either name is coloured anew.
void BM_KeystrokeInDeclaration(benchmark::State& state) {
    Keystroke(state, true, 16);
}
BENCHMARK(BM_KeystrokeInDeclaration)->Unit(benchmark::kMillisecond);

// "переменная имяN" lines, then a line using each name, up to `bytes` in
// Windows-1251 (a character a byte, CR LF two) or `names` names.
QString ManyNames(int names, int bytes) {
    QString declarations, uses;
    for (int k = 0; k < names; ++k) {
        const QString name = QStringLiteral("имя%1").arg(k);
        const QString declaration = QStringLiteral("переменная ") + name + u'\n';
        const QString use = QStringLiteral("пиши ") + name + u'\n';
        if (declarations.size() + uses.size() + 2 * (k + 1) + declaration.size() + use.size() >
            bytes)
            break;
        declarations += declaration;
        uses += use;
    }
    return declarations + uses;
}

// Pastes the text into an empty document; only the paste is timed.
void Paste(benchmark::State& state, const QString& text, bool coloured = true) {
    for (auto _ : state) {
        state.PauseTiming();
        auto editor = std::make_unique<Editor>(coloured, QString());
        auto cursor = std::make_unique<QTextCursor>(&editor->document);
        state.ResumeTiming();
        cursor->insertText(text);
        state.PauseTiming();
        cursor.reset();
        editor.reset();
        state.ResumeTiming();
    }
}

void BM_PasteLargeProgram(benchmark::State& state) {
    Paste(state, LargeProgram());
}
BENCHMARK(BM_PasteLargeProgram)->Unit(benchmark::kMillisecond);

void BM_PasteNamesIn65000Bytes(benchmark::State& state) {
    Paste(state, ManyNames(1000000, ProgramSize));
}
BENCHMARK(BM_PasteNamesIn65000Bytes)->Unit(benchmark::kMillisecond);

void BM_Paste10000NamesAnd10000Lines(benchmark::State& state) {
    Paste(state, ManyNames(10000, 1 << 30));
}
BENCHMARK(BM_Paste10000NamesAnd10000Lines)->Unit(benchmark::kMillisecond);

void BM_Paste10000NamesAnd10000LinesPlain(benchmark::State& state) {
    Paste(state, ManyNames(10000, 1 << 30), false);
}
BENCHMARK(BM_Paste10000NamesAnd10000LinesPlain)->Unit(benchmark::kMillisecond);

}  // namespace

ZIGLET_UI_BENCHMARK_MAIN()
