// The analytics pages' builds over typed entries (the one-time read of each answer is
// timed apart): the line chart's year and the category trend's 12 months over 50,000
// rows, and a month of the spending calendar over 10,000, in two wallets of two
// currencies with combined totals (every other amount converted). Each build converts
// every amount for the totals first, as the pages do on every build.
#include <QCoreApplication>
#include <QJsonObject>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

#include "app_pages/analytics/line_chart/line_chart_series.h"
#include "component/category/category_trend_chart/category_trend_periods.h"
#include "component/period/calendar_component/calendar_month_cells.h"
#include "component/transactions/transaction_list/transaction_list_entry.h"
#include "combined_totals.h"
#include "local_delivery.h"
#include "core_application_main.h"

namespace {

// `count` entries spread over the days from `first` on, one in nine an income.
QList<InputViewRow> spreadRows(int count, QDate first, int days) {
    QList<QJsonObject> rows;
    rows.reserve(count);
    QRandomGenerator rng(11);
    for (int i = 0; i < count; ++i) {
        const bool income = i % 9 == 0;
        rows.append(QJsonObject{{"id", i + 1},
                                {"type", income ? "Income" : "Expense"},
                                {"category_type", income ? "Income" : "Expense"},
                                {"category_title", "Food"},
                                {"item", "Item"},
                                {"amount", 1 + rng.bounded(20000) / 100.0},
                                {"date", first.addDays(i % days).toString(Qt::ISODate) + QStringLiteral("T12:00:00")},
                                {"wallet_id", 1 + i % 2},
                                {"wallet_currency_code", i % 2 ? "EUR" : "USD"}});
    }
    return asLocalDelivery(rows);
}

QList<TransactionListEntry>& yearOfEntries() {
    setUpCombinedTotalsInUsd();
    static QList<TransactionListEntry> e = TransactionListEntry::fromRows(spreadRows(50000, QDate(2024, 1, 1), 366));
    return e;
}

QList<TransactionListEntry>& monthOfEntries() {
    setUpCombinedTotalsInUsd();
    static QList<TransactionListEntry> e = TransactionListEntry::fromRows(spreadRows(10000, QDate(2025, 3, 1), 31));
    return e;
}

void BM_ReadYearAnswer(benchmark::State& st) {
    const QList<InputViewRow> rows = spreadRows(50000, QDate(2024, 1, 1), 366);
    for (auto _ : st) benchmark::DoNotOptimize(TransactionListEntry::fromRows(rows).size());
}
BENCHMARK(BM_ReadYearAnswer)->Unit(benchmark::kMillisecond);

void BM_LineChartYear(benchmark::State& st) {
    QList<TransactionListEntry>& entries = yearOfEntries();
    const QDateTime year(QDate(2024, 1, 1), QTime(0, 0));
    for (auto _ : st) {
        TransactionListEntry::convertAllForTotals(entries);
        benchmark::DoNotOptimize(lineChartSeries(4, year, entries, QStringLiteral("Expense")).size());
    }
}
BENCHMARK(BM_LineChartYear)->Unit(benchmark::kMillisecond);

void BM_CategoryTrendTwelveMonths(benchmark::State& st) {
    QList<TransactionListEntry>& entries = yearOfEntries();
    const QList<QDate> starts = CategoryTrend::periodStarts(TrendRange::TwelveMonths, QDate(2024, 12, 1), 2024);
    for (auto _ : st) {
        TransactionListEntry::convertAllForTotals(entries);
        const QList<double> totals =
            CategoryTrend::totals(TrendRange::TwelveMonths, starts, entries, QStringLiteral("Expense"));
        benchmark::DoNotOptimize(CategoryTrend::average(TrendRange::TwelveMonths, starts, totals, QDate(2025, 1, 10)));
    }
}
BENCHMARK(BM_CategoryTrendTwelveMonths)->Unit(benchmark::kMillisecond);

void BM_CalendarMonth(benchmark::State& st) {
    QList<TransactionListEntry>& entries = monthOfEntries();
    const QDateTime month(QDate(2025, 3, 1), QTime(0, 0));
    for (auto _ : st) {
        TransactionListEntry::convertAllForTotals(entries);
        benchmark::DoNotOptimize(calendarMonthCells(month, entries, QDate(2025, 3, 12), QDate(2025, 3, 12)).size());
    }
}
BENCHMARK(BM_CalendarMonth)->Unit(benchmark::kMillisecond);

}  // namespace
