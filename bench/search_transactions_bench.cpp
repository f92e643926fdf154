// The search page with 5,000 rows in its range (and a heavy month of 50,000: each
// figure's argument is its rows): how long a keystroke takes from the
// moment the page takes the typed text (typing has paused) until the next frame with
// the narrowed list is rendered (offscreen, software). The range's rows come from a
// repository held in memory: a keystroke never reads them again.
// The floor (*_Floor) is the part no list code can save: the filter's text
// comparisons alone over the read rows.
#include <QGuiApplication>
#include <QQmlEngineExtensionPlugin>
#include <benchmark/benchmark.h>

#include "app_pages/transactions/search_transactionv2/search_transactionv2_widget_state.h"
#include "app_state.h"
#include "event_loop.h"
#include "kivo/custom_functions/keyed_debounce.h"
#include "month_of_transactions.h"
#include "offscreen_page.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"
#include "offscreen_main.h"

Q_IMPORT_QML_PLUGIN(DovraPlugin)

namespace {

// How many rows the repository answers with: the running benchmark's month.
int answeredRows = kMonthRows;

// The month's rows as the repository's answer to every read.
class MonthSource : public InputRemoteSource {
public:
    using InputRemoteSource::InputRemoteSource;
    QCoro::Task<QList<InputViewRow>> queryView(InputViewFilter) override { co_return monthRows(answeredRows); }
};

using Page = OffscreenPage<SearchTransactionv2WidgetState>;

// The page opened on the month of the rows, in their wallet, with its answer shown.
QString searchPageOverTheMonth() {
    FFAppState::instance().setHomePageSelectedStats(3);
    FFAppState::instance().setSelectedMonthState(QDateTime(QDate(2025, 5, 1), QTime(0, 0)));
    FFAppState::instance().setCurrentWalletIdList({1});
    // Made before the page, so that they outlive it: the page cancels its wait on closing.
    KeyedDebouncer::instance();
    RepositoryRegistry& registry = RepositoryRegistry::instance();
    registry.installSourceChoice([](const QString&) { return false; });
    registry.installInput(std::make_unique<InputRepository>(registry.contextFor(QStringLiteral("input")),
                                                            std::make_unique<MonthSource>(registry.changes())));
    return QStringLiteral("qrc:/qt/qml/Dovra/app_pages/transactions/search_transactionv2/SearchTransactionv2Widget.qml");
}

// A page for each size of month, opened when its first benchmark runs.
Page& page(int rows) {
    static const QString url = searchPageOverTheMonth();
    static std::map<int, std::unique_ptr<Page>> pages;
    std::unique_ptr<Page>& p = pages[rows];
    if (p) return *p;
    answeredRows = rows;
    p = std::make_unique<Page>(url);
    p->state->pageShown();
    Page* shown = p.get();
    if (!waitUntil([shown, rows] { return shown->state->hasAnswer() && shown->state->results().size() == rows; }, 30000))
        qFatal("the search page never showed the month's rows");
    return *p;
}

// Types the text and lets the pause after it end at once.
void typeAndPause(Page& p, const QString& text) {
    p.state->textEdited(text);
    KeyedDebouncer::instance().flush(SearchTransactionv2WidgetState::kDebounceKey);
}

// A keystroke that changes which rows match ("c" keeps three items in eight, "co"
// one, scattered over the month), then one frame.
void BM_SearchPageKeystrokeNarrowing(benchmark::State& st) {
    Page& p = page(int(st.range(0)));
    typeAndPause(p, QStringLiteral("c"));
    p.renderFrame();
    int i = 0;
    for (auto _ : st) {
        typeAndPause(p, i++ % 2 ? QStringLiteral("c") : QStringLiteral("co"));
        p.renderFrame();
    }
    typeAndPause(p, QString());
}
BENCHMARK(BM_SearchPageKeystrokeNarrowing)->Arg(kMonthRows)->Arg(kHeavyMonthRows)->Unit(benchmark::kMillisecond);

// Floor: the filter's text comparisons alone over the read rows.
void BM_SearchPageKeystrokeNarrowing_Floor(benchmark::State& st) {
    const QList<TransactionListEntry> entries = TransactionListEntry::fromRows(monthRows(int(st.range(0))));
    int i = 0;
    for (auto _ : st) {
        const QString query = i++ % 2 ? QStringLiteral("c") : QStringLiteral("co");
        int kept = 0;
        for (const TransactionListEntry& e : entries)
            kept += e.itemLower.contains(query) || e.categoryTitleLower.contains(query) ||
                    e.subcategoryTitleLower.contains(query);
        benchmark::DoNotOptimize(kept);
    }
}
BENCHMARK(BM_SearchPageKeystrokeNarrowing_Floor)->Arg(kMonthRows)->Arg(kHeavyMonthRows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runOffscreenBenchmarks(argc, argv); }
