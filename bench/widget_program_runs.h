#pragma once

// The widget program run from process start to exit once per iteration; the median of
// the runs is the "median_ms" counter.
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

inline void timeWidgetProgramRuns(benchmark::State& state, const QStringList& arguments) {
    std::vector<double> runs;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QProcess program;
        program.start(QStringLiteral(DOVRA_WIDGETS_BINARY), arguments);
        if (!program.waitForFinished(10000) || program.exitCode() != 0) state.SkipWithError("program failed");
        runs.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(runs.begin(), runs.end());
    if (!runs.empty()) state.counters["median_ms"] = runs[runs.size() / 2];
}
