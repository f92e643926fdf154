// The transactions tab with 5,000 rows in the selected month (and a heavy month of
// 50,000: each figure's argument is its rows): how long a delivery takes to read into
// typed entries, the list model to build from them, and the first frame with that list
// to render after the delivery (offscreen, software), and the whole list to be in (a
// long delivery is read away from the UI thread, its first rows shown meanwhile). Also
// the in-page search over those rows.
// Each figure has a floor beside it (*_Floor): the part of its work that no list
// code can save (touching the rows, making the items on screen, the bare filter).
#include <QGuiApplication>
#include <QQmlEngineExtensionPlugin>
#include <benchmark/benchmark.h>

#include "app_pages/transactions/transaction/transaction_widget_state.h"
#include "app_state.h"
#include "component/transactions/transaction_list/transaction_list_entry.h"
#include "component/transactions/transaction_list/transaction_list_model.h"
#include "component/transactions/transaction_list/transaction_totals.h"
#include "month_of_transactions.h"
#include "offscreen_page.h"
#include "read_by_hand.h"
#include "offscreen_main.h"

Q_IMPORT_QML_PLUGIN(DovraPlugin)

namespace {

// The month of the benchmark's argument.
const QList<InputViewRow>& rowsOf(const benchmark::State& st) { return monthRows(int(st.range(0))); }

// The same rows as a later delivery brings them: equal, but read anew.
const QList<InputViewRow>& rowsAgainOf(const benchmark::State& st) {
    static std::map<int, QList<InputViewRow>> made;
    auto it = made.find(int(st.range(0)));
    if (it == made.end()) it = made.emplace(int(st.range(0)), asLocalDelivery(rowsOf(st))).first;
    return it->second;
}

using Page = OffscreenPage<TransactionWidgetState>;

// The tab on the month of the rows, in their wallet.
QString tabShowingTheMonth() {
    FFAppState::instance().setHomePageSelectedStats(3);
    FFAppState::instance().setSelectedMonthState(QDateTime(QDate(2025, 5, 1), QTime(0, 0)));
    FFAppState::instance().setCurrentWalletIdList({1});
    return QStringLiteral("qrc:/qt/qml/Dovra/app_pages/transactions/transaction/TransactionWidget.qml");
}

Page& page() {
    static Page p(tabShowingTheMonth());
    return p;
}

// Until the tab has read the whole of a long delivery (it reads one away from the UI
// thread, showing its first rows meanwhile).
void untilAllRowsRead(Page& p) {
    while (p.state->isReadingRows()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// A delivery's rows read into typed entries: done once per delivery, apart from the
// builds that follow it.
void BM_ReadDelivery(benchmark::State& st) {
    const QList<InputViewRow>& rows = rowsOf(st);
    for (auto _ : st) benchmark::DoNotOptimize(TransactionListEntry::fromRows(rows).size());
}
BENCHMARK(BM_ReadDelivery)->Arg(kMonthRows)->Arg(kHeavyMonthRows)->Unit(benchmark::kMillisecond);

// Floor of the reading: a loop that reads one column of each row.
void BM_ReadDelivery_Floor(benchmark::State& st) {
    const QList<InputViewRow>& rows = rowsOf(st);
    for (auto _ : st) {
        qint64 sum = 0;
        for (const InputViewRow& row : rows) sum += row.id().value_or(0);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadDelivery_Floor)->Arg(kMonthRows)->Arg(kHeavyMonthRows)->Unit(benchmark::kMillisecond);

// Floor of the reading, every column: each column an entry takes copied out of each row.
void BM_ReadDelivery_FloorEveryColumn(benchmark::State& st) {
    const QList<InputViewRow>& rows = rowsOf(st);
    for (auto _ : st) benchmark::DoNotOptimize(readEveryListColumnByHand(rows).size());
}
BENCHMARK(BM_ReadDelivery_FloorEveryColumn)->Arg(kMonthRows)->Arg(kHeavyMonthRows)->Unit(benchmark::kMillisecond);

// The list built from the read entries, as the tab builds it on a change of period,
// wallet or format: the filter, the totals and the model, written another way each
// time so that every row reads anew.
void BM_BuildListModel(benchmark::State& st) {
    const QList<InputViewRow>& rows = rowsOf(st);
    TransactionListModel model;
    const QList<TransactionListEntry> entries = TransactionListEntry::fromRows(rows);
    TransactionListDisplay displays[2] = {TransactionListDisplay::current(), TransactionListDisplay::current()};
    displays[1].shortForm = !displays[0].shortForm;
    int i = 0;
    for (auto _ : st) {
        const QList<TransactionListEntry> shown = applyTransactionSearch(entries, QString());
        benchmark::DoNotOptimize(periodTotals(shown, {1}).net());
        model.setEntries(shown, displays[i++ % 2]);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_BuildListModel)->Arg(kMonthRows)->Arg(kHeavyMonthRows)->Unit(benchmark::kMillisecond);

// Floor of the build: a loop that touches each read entry once.
void BM_BuildListModel_Floor(benchmark::State& st) {
    const QList<InputViewRow>& rows = rowsOf(st);
    const QList<TransactionListEntry> entries = TransactionListEntry::fromRows(rows);
    for (auto _ : st) {
        double sum = 0;
        for (const TransactionListEntry& e : entries) sum += e.amountForTotals.value_or(0);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_BuildListModel_Floor)->Arg(kMonthRows)->Arg(kHeavyMonthRows)->Unit(benchmark::kMillisecond);

// Delivery of the month's rows to the page showing none, then one rendered frame; with
// `wholeList`, once the whole list is in.
void feedToFrame(benchmark::State& st, bool wholeList) {
    const QList<InputViewRow>& rows = rowsOf(st);
    Page& p = page();
    const QList<InputViewRow> empty;
    for (auto _ : st) {
        st.PauseTiming();
        untilAllRowsRead(p);
        p.state->_onFeedRows(empty);
        p.window->grabWindow();
        st.ResumeTiming();
        p.state->_onFeedRows(rows);
        if (wholeList) untilAllRowsRead(p);
        p.renderFrame();
    }
    untilAllRowsRead(p);
}

void BM_FeedToFirstFrame(benchmark::State& st) { feedToFrame(st, false); }
BENCHMARK(BM_FeedToFirstFrame)->Arg(kMonthRows)->Arg(kHeavyMonthRows)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_FeedToWholeList(benchmark::State& st) { feedToFrame(st, true); }
BENCHMARK(BM_FeedToWholeList)->Arg(kMonthRows)->Arg(kHeavyMonthRows)->Unit(benchmark::kMillisecond)->Iterations(10);

// Floor of the delivery: the same list, already read, set on the page's list, and a frame.
void BM_FeedToFirstFrame_Floor(benchmark::State& st) {
    const QList<InputViewRow>& rows = rowsOf(st);
    Page& p = page();
    const QList<TransactionListEntry> entries = TransactionListEntry::fromRows(rows);
    TransactionListModel& model = *p.state->listModel();
    const TransactionListDisplay display = model.display();
    for (auto _ : st) {
        st.PauseTiming();
        model.setEntries({}, display);
        p.window->grabWindow();
        st.ResumeTiming();
        model.setEntries(entries, display);
        p.renderFrame();
    }
    p.state->_onFeedRows(rows);
    untilAllRowsRead(p);
}
BENCHMARK(BM_FeedToFirstFrame_Floor)->Arg(kMonthRows)->Arg(kHeavyMonthRows)->Unit(benchmark::kMillisecond)->Iterations(10);

// A later delivery of the same month (a sync, an edit elsewhere), then one frame.
void BM_FeedRedeliveryToFrame(benchmark::State& st) {
    const QList<InputViewRow>& rows = rowsOf(st);
    const QList<InputViewRow>& rowsAgain = rowsAgainOf(st);
    Page& p = page();
    p.state->_onFeedRows(rows);
    untilAllRowsRead(p);
    int i = 0;
    for (auto _ : st) {
        p.state->_onFeedRows(i++ % 2 ? rows : rowsAgain);
        untilAllRowsRead(p);
        p.renderFrame();
    }
}
BENCHMARK(BM_FeedRedeliveryToFrame)->Arg(kMonthRows)->Arg(kHeavyMonthRows)->Unit(benchmark::kMillisecond)->Iterations(10);

// A keystroke in the in-page search: filter, totals and list in memory.
void BM_SearchKeystroke(benchmark::State& st) {
    const QList<InputViewRow>& rows = rowsOf(st);
    Page& p = page();
    p.state->_onFeedRows(rows);
    untilAllRowsRead(p);
    int i = 0;
    for (auto _ : st) {
        p.state->setSearchText(i++ % 2 ? QStringLiteral("cof") : QStringLiteral("co"));
        benchmark::DoNotOptimize(p.state->filteredEntries().size());
    }
}
BENCHMARK(BM_SearchKeystroke)->Arg(kMonthRows)->Arg(kHeavyMonthRows)->Unit(benchmark::kMillisecond);

// A keystroke that changes which rows match ("c" keeps half the rows, "co" one in
// eight, scattered over the month), then one frame.
void BM_SearchKeystrokeNarrowing(benchmark::State& st) {
    const QList<InputViewRow>& rows = rowsOf(st);
    Page& p = page();
    p.state->_onFeedRows(rows);
    untilAllRowsRead(p);
    int i = 0;
    for (auto _ : st) {
        p.state->setSearchText(i++ % 2 ? QStringLiteral("co") : QStringLiteral("c"));
        p.renderFrame();
    }
    p.state->setSearchText(QString());
}
BENCHMARK(BM_SearchKeystrokeNarrowing)->Arg(kMonthRows)->Arg(kHeavyMonthRows)->Unit(benchmark::kMillisecond);

// Floor of a keystroke: the filter's text comparison alone over the read rows.
void BM_SearchKeystroke_Floor(benchmark::State& st) {
    const QList<InputViewRow>& rows = rowsOf(st);
    const QList<TransactionListEntry> entries = TransactionListEntry::fromRows(rows);
    int i = 0;
    for (auto _ : st) {
        const QString query = i++ % 2 ? QStringLiteral("cof") : QStringLiteral("co");
        int kept = 0;
        for (const TransactionListEntry& e : entries) kept += e.itemLower.contains(query);
        benchmark::DoNotOptimize(kept);
    }
}
BENCHMARK(BM_SearchKeystroke_Floor)->Arg(kMonthRows)->Arg(kHeavyMonthRows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runOffscreenBenchmarks(argc, argv); }
