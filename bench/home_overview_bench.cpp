// The home overview over 5,000 rows of one month in two wallets of two currencies,
// with combined totals (main currency USD, EUR converted): reading a delivery's rows
// (once per delivery), one build's figures, category groups and trend series, and the
// first frame of the overview once its rows have arrived (offscreen, software). Each
// has a floor beside it (*_Floor): one bare pass adding the read amounts by type, and a
// frame of the same window without changes.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <memory>

#include "app_pages/home/home_page/home_page_widget_state.h"
#include "app_pages/home/overview_section/home_overview_state.h"
#include "app_pages/home/overview_section/overview_figures.h"
#include "app_state.h"
#include "kivo/custom_functions/category_sums.h"
#include "kivo/custom_functions/line_chart_data.h"
#include "kivo/util/clock.h"
#include "platform/app_directories/app_directories.h"
#include "platform/preferences/preferences_store.h"
#include "combined_totals.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"
#include "services/currency/main_currency_service.h"
#include "offscreen_main.h"

Q_IMPORT_QML_PLUGIN(DovraPlugin)

namespace {

constexpr int kRows = 5000;
const QDate kMonth(2025, 5, 1);

QList<InputViewRow> monthOfRows() {
    QList<InputViewRow> rows;
    rows.reserve(kRows);
    QRandomGenerator rng(7);
    const char* titles[] = {"Food", "Transport", "Shopping", "Bills", "Fun", "Health", "Travel", "Gifts"};
    for (int i = 0; i < kRows; ++i) {
        const int day = 31 - (i * 31 / kRows);
        const bool income = i % 9 == 0;
        const bool euro = i % 3 == 0;
        rows.append(InputViewRow(QJsonObject{
            {"id", i + 1},
            {"type", income ? "Income" : "Expense"},
            {"category_type", income ? "Income" : "Expense"},
            {"category_title", income ? "Salary" : titles[i % 8]},
            {"category_id", (income ? 100 : i % 8) + (euro ? 1000 : 0)},
            {"icon_image_url", "https://example.test/icon.png"},
            {"item", "Entry"},
            {"amount", 1 + rng.bounded(20000) / 100.0},
            {"date", kMonth.addDays(day - 1).toString(Qt::ISODate) + "T12:00:00"},
            {"wallet_id", euro ? 2 : 1},
            {"wallet_currency_code", euro ? "EUR" : "USD"},
            {"wallet_currency_symbol", euro ? "€" : "$"},
            {"wallet_member_count", 1}}));
    }
    return rows;
}

const QList<InputViewRow>& rows() {
    static const QList<InputViewRow> r = monthOfRows();
    return r;
}

const QList<WalletViewWithMembersRow>& wallets() {
    static const QList<WalletViewWithMembersRow> w{
        WalletViewWithMembersRow(QJsonObject{{"id", 1}, {"name", "Main"}, {"currency_code", "USD"}, {"initial_balance", 500}}),
        WalletViewWithMembersRow(QJsonObject{{"id", 2}, {"name", "Euro"}, {"currency_code", "EUR"}, {"initial_balance", 200}})};
    return w;
}

// Combined totals in USD over both wallets, on the month the rows are of.
void setUpCombinedTotals() {
    setUpCombinedTotalsInUsd();
    FFAppState& s = FFAppState::instance();
    s.setHomePageSelectedStats(3);
    s.setSelectedMonthState(QDateTime(kMonth, QTime(0, 0)));
}

// Once per delivery: the columns the overview reads, taken from each row.
void BM_OverviewReadRows(benchmark::State& st) {
    for (auto _ : st) {
        const OverviewRows r = OverviewRows::read(rows());
        benchmark::DoNotOptimize(r.rows.size());
    }
}
BENCHMARK(BM_OverviewReadRows)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// One build over the read rows: every amount converted, the figures, the groups and
// the month's series.
void BM_OverviewBuild(benchmark::State& st) {
    setUpCombinedTotals();
    OverviewRows r = OverviewRows::read(rows());
    for (auto _ : st) {
        r.convertToTotals(true);
        const OverviewFigures f = overviewFigures(r, wallets(), {1, 2}, false, true);
        const QList<CategorySum> groups = sumBasedOnUniqueCategoryTitle(r.categoryEntries("Expense"), "tap.png");
        const QList<DateSum> series = lineChartDataMonth(QDateTime(kMonth, QTime(0, 0)), r.datedAmounts("Expense"));
        benchmark::DoNotOptimize(f.netChange);
        benchmark::DoNotOptimize(groups.size());
        benchmark::DoNotOptimize(series.size());
    }
}
BENCHMARK(BM_OverviewBuild)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Floor of the build: one pass over the read rows adding their amounts by type.
void BM_OverviewBuild_Floor(benchmark::State& st) {
    const OverviewRows r = OverviewRows::read(rows());
    for (auto _ : st) {
        double expense = 0, income = 0;
        for (const OverviewRow& row : r.rows) {
            if (row.categoryType == u"Expense") expense += row.ownAmount.value_or(0);
            if (row.categoryType == u"Income") income += row.ownAmount.value_or(0);
        }
        benchmark::DoNotOptimize(expense);
        benchmark::DoNotOptimize(income);
    }
}
BENCHMARK(BM_OverviewBuild_Floor)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The period's rows and the wallets, from memory.
class MemoryInputSource : public InputRemoteSource {
public:
    using InputRemoteSource::InputRemoteSource;
    QCoro::Task<QList<InputViewRow>> queryView(InputViewFilter) override { co_return rows(); }
};

class MemoryWalletSource : public WalletRemoteSource {
public:
    using WalletRemoteSource::WalletRemoteSource;
    QCoro::Task<Rows> queryView(QString, bool) override { co_return wallets(); }
};

struct Section {
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
    std::unique_ptr<HomePageWidgetState> home;
    QQuickItem* root = nullptr;

    Section() {
        setUpCombinedTotals();
        RepositoryRegistry& registry = RepositoryRegistry::instance();
        registry.installSourceChoice([](const QString&) { return false; });
        registry.installInput(std::make_unique<InputRepository>(registry.contextFor("input"),
                                                                std::make_unique<MemoryInputSource>(registry.changes())));
        registry.installWallet(std::make_unique<WalletRepository>(registry.contextFor("wallet"),
                                                                  std::make_unique<MemoryWalletSource>(registry.changes())));
        home = std::make_unique<HomePageWidgetState>();
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(
            &engine, QUrl(QStringLiteral("qrc:/qt/qml/Dovra/app_pages/home/overview_section/HomeOverviewSection.qml")));
        root = qobject_cast<QQuickItem*>(component.createWithInitialProperties({{"homeState", QVariant::fromValue(home.get())}}));
        if (!root) qFatal("%s", qPrintable(component.errorString()));
        root->setParentItem(window->contentItem());
        root->setWidth(350);
        window->resize(390, 2400);
        window->show();
        while (!home->lastPeriodRows() || !home->lastWalletRows()) QCoreApplication::processEvents();
    }
    ~Section() { delete root; }
};

Section& section() {
    static Section s;
    return s;
}

void renderFrame(Section& s) {
    QCoreApplication::processEvents();
    const QImage frame = s.window->grabWindow();
    benchmark::DoNotOptimize(frame.width());
}

// A build over the arrived rows (figures, groups, series, lines, ring and trend made
// anew, the chips alternating so every delegate is new) and the frame that shows it.
void BM_FirstFrameAfterRows(benchmark::State& st) {
    Section& s = section();
    bool income = false;
    for (auto _ : st) {
        income = !income;
        s.home->overview()->selectCategoryType(income ? CategoryTypeChoice::Income : CategoryTypeChoice::Expense);
        renderFrame(s);
    }
}
BENCHMARK(BM_FirstFrameAfterRows)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Floor of the frame: the same window rendering a frame without changes.
void BM_FirstFrameAfterRows_Floor(benchmark::State& st) {
    Section& s = section();
    for (auto _ : st) {
        s.root->update();
        renderFrame(s);
    }
}
BENCHMARK(BM_FirstFrameAfterRows_Floor)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) { return runOffscreenBenchmarks(argc, argv); }
