// The widget program's views: `dovra-widgets render` from process start to the PNG
// written, and the host's redraw of a widget after its kind's reload line (the store
// read, the new scene and the window drawn again).
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocalSocket>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimeZone>
#include <algorithm>
#include <benchmark/benchmark.h>

#include "offscreen_main.h"
#include "widget_program_runs.h"
#include "platform/widget_store/widget_keys.h"
#include "platform/widget_store/widget_store.h"
#include "widget_extension/host/widget_host.h"

namespace {

// A store folder with an instances file beside it, in one temporary directory: the render runs
// read the folder, the host is given both.
struct Store {
    QTemporaryDir dir;
    // This path and the next are built from `dir`, which must therefore stay declared before them.
    QString folder = dir.path() + QStringLiteral("/group.bench");
    QString instances = dir.path() + QStringLiteral("/instances.json");
    Store() {
        WidgetStore store(folder);
        store.save(WidgetStore::Batch()
                       .set(WidgetKeys::authStatus, QStringLiteral("logged_in"))
                       .set(WidgetKeys::income, 1200.0)
                       .set(WidgetKeys::balance, 800.0)
                       .set(WidgetKeys::budgets,
                            QStringLiteral(R"([{"id":1,"title":"Food","amount":500,"spent":340,"ratio":0.68,)"
                                           R"("symbol":"$","recurrence":"monthly","wallet":"Cash","start":0,"end":0}])")));
        // One instance, "1", of the kind DovraWidget. The redraw benchmark sends the reload line
        // of this kind and grabs the window of this id, so the three places must agree.
        writeWidgetInstances(instances, {{QStringLiteral("1"), QStringLiteral("DovraWidget"), QStringLiteral("medium"),
                                          std::nullopt}});
    }
};

Store& store() {
    static Store s;
    return s;
}

// Takes a copy, so the sort leaves the caller's order alone. An even count gives the upper of the
// two middle runs: 50 runs give index 25. No runs give 0.
double medianOf(std::vector<double> runs) {
    std::sort(runs.begin(), runs.end());
    return runs.empty() ? 0 : runs[runs.size() / 2];
}

}  // namespace

// Start to exit of `dovra-widgets render`; the arg picks the kind.
static void BM_RenderProgram(benchmark::State& state) {
    static const char* kinds[] = {"DovraWidget", "DovraBudgetWidget", "DovraIslandWidget"};
    const QString kind = QString::fromLatin1(kinds[state.range(0)]);
    state.SetLabel(kind.toStdString());
    // Each run writes over the same picture, which lies outside the store folder that the program
    // reads.
    const QString out = store().dir.path() + QStringLiteral("/render.png");
    timeWidgetProgramRuns(state, {QStringLiteral("render"), QStringLiteral("--kind"), kind, QStringLiteral("--family"),
                                  QStringLiteral("medium"), QStringLiteral("--appearance"), QStringLiteral("dark"),
                                  QStringLiteral("--store"), store().folder, QStringLiteral("--out"), out});
}
BENCHMARK(BM_RenderProgram)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(25);

// From the reload line leaving the app's side to the window drawn with the new figures.
static void BM_HostRedrawAfterReload(benchmark::State& state) {
    WidgetHost host({store().instances, {store().folder, QLocale(QLocale::English)}, QTimeZone("Europe/Berlin"),
                     WidgetAppearance::Light});
    QString error;
    // Without a running host no redraw would be signalled and the wait below would not end, so the
    // benchmark stops here with the host's error.
    if (!host.start(&error)) {
        state.SkipWithError(error.toStdString().c_str());
        return;
    }
    // A second store object on the host's folder plays the app's part: it saves the figure and
    // names the socket for the reload line.
    WidgetStore app(store().folder);
    std::vector<double> runs;
    double balance = 1;
    for (auto _ : state) {
        state.PauseTiming();
        // Writes 1, 2, 3 and so on, so each redraw has a new figure to show. The save is kept out
        // of the library's timing and comes before the hand timer starts.
        app.save(WidgetKeys::balance, balance++);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        QEventLoop wait;
        // Connected before the line is sent, so the signal cannot come while nobody listens for
        // it.
        const auto done = QObject::connect(&host, &WidgetHost::redrawn, &wait, [&] { wait.quit(); });
        QLocalSocket line;
        line.connectToServer(app.reloadSocketPath());
        line.write("DovraWidget\n");
        line.flush();
        // The host lives in this process, so this loop also runs its side: the line taken, the
        // store read and the redraw signalled.
        wait.exec();
        QObject::disconnect(done);
        // Grabbing renders the window, so the measured time includes the drawing and not just the
        // host's signal.
        host.windowOf(QStringLiteral("1"))->grabWindow();
        runs.push_back(timer.nsecsElapsed() / 1e6);
    }
    state.counters["median_ms"] = medianOf(runs);
    state.counters["max_ms"] = *std::max_element(runs.begin(), runs.end());
}
BENCHMARK(BM_HostRedrawAfterReload)->Unit(benchmark::kMillisecond)->Iterations(50);

int main(int argc, char** argv) { return runOffscreenBenchmarks(argc, argv); }
