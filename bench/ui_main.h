// The main function of a benchmark of the workbench's widgets: they need a
// QApplication before the first one is made.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

#define ZIGLET_UI_BENCHMARK_MAIN()           \
    int main(int argc, char** argv) {        \
        QApplication app(argc, argv);        \
        benchmark::Initialize(&argc, argv);  \
        benchmark::RunSpecifiedBenchmarks(); \
        benchmark::Shutdown();               \
        return 0;                            \
    }
