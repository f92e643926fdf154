// The share achievement page offscreen (software), with this desktop's share dialog
// above it as the app's window holds them: how long from opening the page until its
// first frame is drawn, and how long from the Share tap until the share dialog with the
// picture is drawn.
#include <QDate>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <benchmark/benchmark.h>
#include <memory>

#include "app_pages/social/share_achievement_card/share_achievement_card_widget_state.h"
#include "app_pages/social/share_achievement_card/share_dovra_card_by_id.h"
#include "app_state.h"
#include "event_loop.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/nav/param_text_forms.h"
#include "offscreen_main.h"
#include "platform/share/share_sheet.h"

Q_IMPORT_QML_PLUGIN(DovraPlugin)

namespace {

const QByteArray kWindow = R"(
import QtQuick
import QtQuick.Controls.Basic
import Dovra
ApplicationWindow {
    property alias parameters: page.parameters
    width: 390
    height: 844
    visible: true
    ShareAchievementCardWidget { id: page; anchors.fill: parent }
    ShareDialog {}
}
)";

QVariantMap debtGoing() {
    return {{"title", "Car loan"}, {"currentAmount", 300.0}, {"targetAmount", 1200.0}, {"currency", "€"},
            {"type", "debt"}, {"createdAt", dateTimeToParamText(QDateTime(QDate(2025, 2, 1), QTime(9, 0)))},
            {"targetDate", dateTimeToParamText(QDateTime::currentDateTime().addDays(10))}};
}

struct ShareWindow {
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;

    ShareWindow() {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(kWindow, QUrl(QStringLiteral("qrc:/bench/ShareWindow.qml")));
        window.reset(qobject_cast<QQuickWindow*>(component.createWithInitialProperties({{"parameters", debtGoing()}})));
        if (!window) qFatal("%s", qPrintable(component.errorString()));
    }
    void renderFrame() {
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window->grabWindow().width());
    }
};

void setUpOnce() {
    static const bool ready = [] {
        runTask(FFLocalizations::initialize());
        FFAppState::install(FFAppState::createFresh());
        return true;
    }();
    benchmark::DoNotOptimize(ready);
}

// The first opening in the process, which also builds what later openings reuse
// (shaders, the badge picture, fonts): what the user waits for on the first Share.
void BM_SharePageFirstAppears(benchmark::State& state) {
    setUpOnce();
    for (auto _ : state) {
        ShareWindow page;
        page.renderFrame();
    }
}
BENCHMARK(BM_SharePageFirstAppears)->Unit(benchmark::kMillisecond)->Iterations(1);

// From opening the page to its first frame.
void BM_SharePageAppears(benchmark::State& state) {
    setUpOnce();
    for (auto _ : state) {
        ShareWindow page;
        page.renderFrame();
        state.PauseTiming();
        page.window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SharePageAppears)->Unit(benchmark::kMillisecond)->Iterations(7)->Repetitions(3)->ReportAggregatesOnly(true);

// From the Share tap to the first frame of the share dialog showing the picture.
void BM_ShareOpensTheDialog(benchmark::State& state) {
    setUpOnce();
    ShareWindow page;
    page.renderFrame();
    for (auto _ : state) {
        QCoro::Task<bool> shared = shareDovraCardById(QStringLiteral("Check out my debt clearance progress!"));
        if (!waitUntil([] { return ShareSheet::instance().isOpen(); }, 30000)) state.SkipWithError("no share dialog");
        page.renderFrame();
        state.PauseTiming();
        ShareSheet::instance().close();
        runTask(std::move(shared));
        page.renderFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShareOpensTheDialog)->Unit(benchmark::kMillisecond)->Iterations(7)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return runOffscreenBenchmarks(argc, argv); }
