// EvaluateExpression on a typical line of a program: two variables, the turtle,
// four operators, with ten variables and three pictures declared.
#include <benchmark/benchmark.h>

#include "../tests/support/fake_host.h"
#include "expr/expression.h"

using namespace ziglet;

namespace {

void Fill(Machine& m) {
    // Longest names first, as the load pass leaves them.
    for (const char* name :
         {"скорость", "счётчик", "высота", "шагов", "угол2", "abc", "xy", "n", "x", "y"}) {
        VariableRow row;
        row.name = QString::fromUtf8(name);
        row.value = QStringLiteral(" 12.5");
        m.run.variables.push_back(row);
    }
    for (const char* name : {"самолёт", "мяч", "кот"}) {
        PictureRow row;
        row.name = QString::fromUtf8(name);
        row.x = QStringLiteral(" 100");
        m.stage.pictures.push_back(row);
    }
    m.stage.turtle.x = 400;
    m.stage.turtle.y = 300;
}

void TypicalLine(benchmark::State& state) {
    FakeHost host;
    Machine m(host);
    Fill(m);
    const QString line = QString::fromUtf8("x*2+черепаха.x-y/3");
    for (auto _ : state) benchmark::DoNotOptimize(EvaluateExpression(m, line).value);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(TypicalLine);

}  // namespace

BENCHMARK_MAIN();
