#pragma once

#include <QCoreApplication>
#include <benchmark/benchmark.h>

// The main of a benchmark that needs Qt's event loop but no window; included once, by
// the benchmark's own file.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
