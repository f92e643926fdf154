#pragma once

// The main of a benchmark program that renders pages offscreen in software, as the
// tests do, unless the caller's environment names another platform.
#include <QGuiApplication>
#include <benchmark/benchmark.h>

inline int runOffscreenBenchmarks(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    // Never destroyed: the pages the benchmarks keep in statics are destroyed after
    // main returns, and they need the application still there.
    static int appArgc = argc;
    new QGuiApplication(appArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
