#include <benchmark/benchmark.h>

#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/format_number.h"
#include "kivo/custom_functions/period_functions.h"

// A list row formats its amount and works out its period on every rebuild.

static void BM_FormatAmountGrouped(benchmark::State& state) {
    double amount = 1234567.89;
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatAmount(amount, false, std::nullopt, false, false));
        amount += 0.01;
    }
}
BENCHMARK(BM_FormatAmountGrouped);

static void BM_FormatAmountCompact(benchmark::State& state) {
    double amount = 1500000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatAmount(amount, true, QStringLiteral("₫"), true, true));
        amount += 1;
    }
}
BENCHMARK(BM_FormatAmountCompact);

static void BM_FormatAmountExactHalf(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(formatAmount(0.125));
}
BENCHMARK(BM_FormatAmountExactHalf);

static void BM_FormatNumberPercent(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(formatNumber(0.4567, FormatType::percent));
}
BENCHMARK(BM_FormatNumberPercent);

static void BM_MonthPeriod(benchmark::State& state) {
    const QDateTime date(QDate(2024, 1, 25), QTime(10, 30));
    for (auto _ : state) {
        benchmark::DoNotOptimize(selectedMonthStartDate(25, date));
        benchmark::DoNotOptimize(selectedMonthEnd(date));
    }
}
BENCHMARK(BM_MonthPeriod);

static void BM_WeekStart(benchmark::State& state) {
    const QDateTime date(QDate(2024, 1, 10), QTime(18, 45));
    for (auto _ : state) benchmark::DoNotOptimize(startOfWeek(date));
}
BENCHMARK(BM_WeekStart);

BENCHMARK_MAIN();
