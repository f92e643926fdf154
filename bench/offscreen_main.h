#pragma once

// The main of a benchmark program that renders pages offscreen in software, as the
// tests do, unless the caller's environment names another platform.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <benchmark/benchmark.h>

inline int runOffscreenBenchmarks(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    // A window's update waits for the platform's next frame; offscreen that is a timer
    // of a few milliseconds, idle time that would swamp the work measured.
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME")) qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    static int appArgc = argc;
    new QGuiApplication(appArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The pages the benchmarks keep in statics, and the singletons they lean on, are
    // never torn down: statics die in an order nobody chose, after the figures are out.
    std::fflush(nullptr);
    std::_Exit(0);
}
