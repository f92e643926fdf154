// The category transactions page with 5,000 rows in the period: how long the rows
// take to become totals, day groups and the breakdown by subcategory, and how long from
// their arrival until the first frame of the page with them is rendered (offscreen,
// software). Reading the rows into typed entries, done once per answer, is timed apart.
// Each figure has a floor beside it (*_Floor): touching the rows or the entries alone,
// and a frame of the page without rows.
#include <QGuiApplication>
#include <QQmlEngineExtensionPlugin>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

#include "app_pages/category/category_transaction/category_transaction_widget_state.h"
#include "app_pages/category/category_transaction/subcategory_list.h"
#include "app_state.h"
#include "component/transactions/transaction_list/transaction_list_entry.h"
#include "component/transactions/transaction_list/transaction_totals.h"
#include "local_delivery.h"
#include "offscreen_page.h"
#include "read_by_hand.h"
#include "offscreen_main.h"

Q_IMPORT_QML_PLUGIN(DovraPlugin)

namespace {

constexpr int kRows = 5000;

QList<InputViewRow> periodOfRows() {
    QList<QJsonObject> rows;
    rows.reserve(kRows);
    QRandomGenerator rng(7);
    const char* subcategories[] = {"Groceries", "Lunch", "Dinner", "Snacks", "Coffee", "Bakery"};
    for (int i = 0; i < kRows; ++i) {
        const int day = 31 - (i * 31 / kRows);
        QJsonObject row{{"id", i + 1},
                        {"type", "Expense"},
                        {"category_type", "Expense"},
                        {"category_title", "Food"},
                        {"category_id", 1},
                        {"icon_image_url", "food.png"},
                        {"item", "Item"},
                        {"amount", 1 + rng.bounded(20000) / 100.0},
                        {"date", QDate(2025, 5, day).toString(Qt::ISODate) + QStringLiteral("T12:00:00")},
                        {"wallet_id", 1 + i % 2},
                        {"wallet_name", "Main"},
                        {"wallet_currency_code", "USD"},
                        {"wallet_currency_symbol", "$"},
                        {"wallet_member_count", 1}};
        if (i % 4 != 0) {
            row.insert("subcategory_id", 10 + (i % 6) + 100 * (i % 2));
            row.insert("subcategory_title", subcategories[i % 6]);
        }
        rows.append(row);
    }
    return asLocalDelivery(rows);
}

const QList<InputViewRow>& rows() {
    static const QList<InputViewRow> r = periodOfRows();
    return r;
}

// A delivery's rows read into typed entries: done once per answer, apart from the
// figures built from them.
void BM_ReadDelivery(benchmark::State& st) {
    for (auto _ : st) benchmark::DoNotOptimize(TransactionListEntry::fromRows(rows()).size());
}
BENCHMARK(BM_ReadDelivery)->Unit(benchmark::kMillisecond);

// Floor of the reading: a loop that reads one column of each row.
void BM_ReadDelivery_Floor(benchmark::State& st) {
    for (auto _ : st) {
        qint64 sum = 0;
        for (const InputViewRow& row : rows()) sum += row.id().value_or(0);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadDelivery_Floor)->Unit(benchmark::kMillisecond);

// Floor of the reading, every column: each column an entry takes copied out of each row.
void BM_ReadDelivery_FloorEveryColumn(benchmark::State& st) {
    for (auto _ : st) benchmark::DoNotOptimize(readEveryListColumnByHand(rows()).size());
}
BENCHMARK(BM_ReadDelivery_FloorEveryColumn)->Unit(benchmark::kMillisecond);

void BM_TotalsDayGroupsAndBreakdown(benchmark::State& st) {
    const auto entries = TransactionListEntry::fromRows(rows());
    for (auto _ : st) {
        const PeriodTotals totals = periodTotals(entries, {});
        const auto dayTotals = dayNetTotals(entries);
        const auto headers = dayHeaderFlags(entries);
        const auto groups = subcategoryList(entries);
        benchmark::DoNotOptimize(totals.expense);
        benchmark::DoNotOptimize(dayTotals.size() + headers.size() + groups.size());
    }
}
BENCHMARK(BM_TotalsDayGroupsAndBreakdown)->Unit(benchmark::kMillisecond);

// Floor: a loop that reads the fields the figures need once from each read entry.
void BM_TotalsDayGroupsAndBreakdown_Floor(benchmark::State& st) {
    const auto entries = TransactionListEntry::fromRows(rows());
    for (auto _ : st) {
        double sum = 0;
        qint64 ids = 0;
        qint64 days = 0;
        for (const TransactionListEntry& e : entries) {
            sum += e.amountForTotals.value_or(0);
            ids += e.subcategoryId.value_or(0);
            days += e.day.toJulianDay();
        }
        benchmark::DoNotOptimize(sum + ids + days);
    }
}
BENCHMARK(BM_TotalsDayGroupsAndBreakdown_Floor)->Unit(benchmark::kMillisecond);

using Page = OffscreenPage<CategoryTransactionWidgetState>;

// The category's page on the month of the rows.
QString pageShowingTheMonth() {
    FFAppState::instance().setHomePageSelectedStats(3);
    FFAppState::instance().setSelectedMonthState(QDateTime(QDate(2025, 5, 1), QTime(0, 0)));
    return QStringLiteral("qrc:/qt/qml/Dovra/app_pages/category/category_transaction/CategoryTransactionWidget.qml");
}

Page& page() {
    static Page p(pageShowingTheMonth(),
                  {{"category", QVariantList{QVariantMap{{"id", 1}, {"title", "Food"}, {"type", "Expense"}}}}});
    return p;
}

// The period's rows arrive at the page, then one rendered frame.
void BM_RowsToFirstFrame(benchmark::State& st) {
    Page& p = page();
    for (auto _ : st) {
        st.PauseTiming();
        p.state->showRows({});
        p.renderFrame();
        st.ResumeTiming();
        p.state->showRows(rows());
        p.renderFrame();
    }
}
BENCHMARK(BM_RowsToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// Floor: a frame of the page without rows.
void BM_RowsToFirstFrame_Floor(benchmark::State& st) {
    Page& p = page();
    for (auto _ : st) {
        st.PauseTiming();
        p.state->showRows(rows());
        p.renderFrame();
        st.ResumeTiming();
        p.state->showRows({});
        p.renderFrame();
    }
}
BENCHMARK(BM_RowsToFirstFrame_Floor)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) { return runOffscreenBenchmarks(argc, argv); }
