// One keystroke in a 65000-character program in the editor's document, with
// and without the colouring, and one that changes a declared name (which
// colours again every line using it).
//   QT_QPA_PLATFORM=offscreen build/bench/bench_ui_highlighter
//       --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
// A keystroke with colouring should stay under 5 ms (median).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

#include "ui/program_highlighter.h"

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
    explicit Editor(bool coloured) {
        document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans Mono"), 10));
        document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
        document.setPlainText(LargeProgram());
        if (coloured) highlighter = std::make_unique<ProgramHighlighter>(&document);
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

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
