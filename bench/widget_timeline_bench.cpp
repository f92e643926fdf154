// The widget program's timelines: one provider timeline read from a store already on
// disk (the island's, the longest: five entries, a picture each), and the program run
// from process start to exit for every kind, as the widget host starts it.
#include <algorithm>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimeZone>
#include <benchmark/benchmark.h>

#include "core_application_main.h"
#include "platform/widget_store/widget_keys.h"
#include "platform/widget_store/widget_store.h"
#include "widget_extension/common/widget_read.h"
#include "widget_extension/island/island_provider.h"
#include "widget_extension/summary/summary_providers.h"

namespace {

// A store folder on disk, filled once with what the timelines below read: a signed-in state, the
// island's pictures, an income and one wallet. The folder lies in a QTemporaryDir, which deletes
// it when the object is destroyed.
struct Store {
    QTemporaryDir dir;
    // Built from `dir`, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    QString folder = dir.path() + QStringLiteral("/group.bench");

    Store() {
        const QString pictures = folder + QStringLiteral("/home_widget");
        QDir().mkpath(pictures);
        QImage image(320, 150, QImage::Format_ARGB32);
        image.fill(Qt::darkCyan);
        // The store takes the pictures' paths, not their bytes, so real files are saved at the
        // same paths that the batch below names.
        image.save(pictures + QStringLiteral("/island_small.png"), "PNG");
        image.save(pictures + QStringLiteral("/island_dovra_wait.png"), "PNG");
        WidgetStore store(folder);
        store.save(WidgetStore::Batch()
                       .set(WidgetKeys::authStatus, QStringLiteral("logged_in"))
                       .set(WidgetKeys::islandLastLogDay, QStringLiteral("2024-05-01"))
                       .set(WidgetKeys::islandSmallPath, pictures + QStringLiteral("/island_small.png"))
                       .set(WidgetKeys::islandDovraWaitPath, pictures + QStringLiteral("/island_dovra_wait.png"))
                       .set(WidgetKeys::income, 1200.0)
                       .set(WidgetKeys::summaryWallets,
                            QStringLiteral(R"([{"id":"3","name":"Cash","label":"single","code":"USD","symbol":"$",)"
                                           R"("income":42,"expense":2,"balance":40}])")));
    }
};

// Made on the first call and kept until the process exits, so the benchmarks share one folder, and
// the child program can open it by its path.
Store& store() {
    static Store s;
    return s;
}

}  // namespace

static void BM_IslandProviderTimeline(benchmark::State& state) {
    const WidgetSource source{store().folder, QLocale(QLocale::English)};
    const QTimeZone zone("Europe/Berlin");
    // A fixed instant gives each run the same input: 10:00 in Berlin summer time, on the day after
    // the stored last log day.
    const QDateTime now = QDateTime::fromString(QStringLiteral("2024-05-02T10:00:00+02:00"), Qt::ISODate);
    for (auto _ : state) benchmark::DoNotOptimize(DovraIslandProvider::timeline(source, now, zone));
}
BENCHMARK(BM_IslandProviderTimeline)->Unit(benchmark::kMicrosecond);

static void BM_SummaryProviderTimeline(benchmark::State& state) {
    const WidgetSource source{store().folder, QLocale(QLocale::English)};
    const QDateTime now = QDateTime::fromString(QStringLiteral("2024-05-02T10:00:00+02:00"), Qt::ISODate);
    // "3" is the id of the one wallet in the stored summary, so the timeline is asked for a wallet
    // the store has.
    for (auto _ : state)
        benchmark::DoNotOptimize(DovraSummaryIntentProvider::timeline(source, now, {QStringLiteral("3")}));
}
BENCHMARK(BM_SummaryProviderTimeline)->Unit(benchmark::kMicrosecond);

// Start to exit of `dovra-widgets timeline`; the arg picks the kind. The median of the
// runs is the "median_ms" counter.
static void BM_ProgramTimeline(benchmark::State& state) {
    // Indexed by the benchmark's argument, so the array and the DenseRange(0, 2) below must change
    // together: an argument of 3 would read past its end.
    static const char* kinds[] = {"DovraIslandWidget", "DovraWidget", "DovraSummaryWidget"};
    const QString kind = QString::fromLatin1(kinds[state.range(0)]);
    state.SetLabel(kind.toStdString());
    std::vector<double> runs;
    for (auto _ : state) {
        // The library reports an average over the iterations; the median needs the time of each
        // run by itself.
        QElapsedTimer timer;
        timer.start();
        QProcess program;
        program.start(QStringLiteral(DOVRA_WIDGETS_BINARY),
                      {QStringLiteral("timeline"), QStringLiteral("--kind"), kind, QStringLiteral("--family"),
                       QStringLiteral("medium"), QStringLiteral("--tz"), QStringLiteral("Europe/Berlin"),
                       QStringLiteral("--store"), store().folder});
        // waitForFinished is false for a program that could not start or still runs after 10
        // seconds; the exit code is looked at just for one that finished.
        if (!program.waitForFinished(10000) || program.exitCode() != 0) state.SkipWithError("program failed");
        runs.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(runs.begin(), runs.end());
    // With 25 iterations the index is 25 / 2 = 12, which leaves 12 sorted runs on each side, so
    // one slow start hardly moves the figure.
    if (!runs.empty()) state.counters["median_ms"] = runs[runs.size() / 2];
}
BENCHMARK(BM_ProgramTimeline)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(25);
