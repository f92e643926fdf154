/*
 * Times formatAmount on a plain amount in the millions, on one with a currency symbol and on an
 * exact half, then formatNumber on a percentage. The first two change their amount at each pass,
 * while the others repeat a constant.
 */
#include <benchmark/benchmark.h>

#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/format_number.h"

// A list row formats its amount on every rebuild.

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
    // 0.125 has an exact binary form, so it lies truly midway between 0.12 and 0.13.
    for (auto _ : state) benchmark::DoNotOptimize(formatAmount(0.125));
}
BENCHMARK(BM_FormatAmountExactHalf);

static void BM_FormatNumberPercent(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(formatNumber(0.4567, FormatType::percent));
}
BENCHMARK(BM_FormatNumberPercent);

BENCHMARK_MAIN();
