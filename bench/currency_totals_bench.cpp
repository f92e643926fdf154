/*
 * Measures the conversion of row amounts into the main currency: a sum over a thousand rows,
 * single calls with and without the unconverted mark, and rounding on its own. TotalsSetup puts
 * the process-wide services into a known state and makes the rows. The three benchmarks that use
 * it each keep a static copy, so repeated calls of one function reuse its setup, while each new
 * function sets the same shared services again.
 */
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QTemporaryDir>

#include "app_state.h"
#include "backend/supabase/database/tables/input_view.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "platform/app_directories/app_directories.h"
#include "platform/preferences/preferences_store.h"
#include "services/currency/exchange_rate_service.h"
#include "services/currency/input_view_totals.h"
#include "services/currency/main_currency_service.h"
#include "core_application_main.h"

// The combined totals of a list: every row's amount converted into the main currency
// while several wallets are viewed together, on every rebuild.

namespace {

struct TotalsSetup {
    QTemporaryDir dir;
    QList<InputViewRow> rows;

    TotalsSetup() {
        // The root moves to the temporary folder before the preferences store and the currency
        // services are first used here.
        AppDirectories::setRoot(dir.path());
        const QJsonObject copy{
            {"fetched_at", Clock::instance().now().toString("yyyy-MM-ddTHH:mm:ss.zzz")},
            {"rates", QJsonObject{{"USD", 1.0}, {"EUR", 0.92}, {"JPY", 149.5}, {"GBP", 0.79}}}};
        // The copy has to be stored before init() runs, since init() finishes at once only when it
        // finds fresh rates. They are units per dollar: 149.5 JPY equal 1 USD, which is 0.92 EUR.
        PreferencesStore::instance().setString(ExchangeRateService::kStorageKey,
                                               QString::fromUtf8(QJsonDocument(copy).toJson()));
        startTask(ExchangeRateService::instance().init(), QStringLiteral("[bench]"));  // done at once: the copy is fresh
        CurrencyDataStruct eur;
        eur.code = QStringLiteral("EUR");
        eur.symbol = QStringLiteral("€");
        startTask(MainCurrencyService::instance().setMain(eur), QStringLiteral("[bench]"));
        FFAppState::instance().setMultipleWalletMode(true);
        FFAppState::instance().setCurrentWalletIdList({1, 2, 3});
        const QStringList codes{"USD", "eur", "JPY", "GBP", "XYZ"};
        // The codes take turns, 200 rows each: row 7 gets JPY and 17.5. The lower-case eur names
        // the main currency in another case, and XYZ is missing from the stored rates.
        for (int i = 0; i < 1000; ++i) {
            rows.append(InputViewRow({{"amount", 10.5 + i}, {"wallet_currency_code", codes[i % codes.size()]}}));
        }
    }
};

}  // namespace

static void BM_CombinedTotalOf1000Rows(benchmark::State& state) {
    static TotalsSetup setup;
    for (auto _ : state) {
        double total = 0;
        // A row without an amount for the totals adds nothing to the sum.
        for (const InputViewRow& row : setup.rows) total += amountForTotals(row, true).value_or(0);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_CombinedTotalOf1000Rows);

// One row's amount, as the list reads it per row: the converted amount alone, and
// with the mark of an amount left unconverted (XYZ has no rate).
static void BM_ToTotalsPerCall(benchmark::State& state) {
    static TotalsSetup setup;
    const MainCurrencyService& service = MainCurrencyService::instance();
    qsizetype i = 0;
    for (auto _ : state) {
        // The index wraps after the last row, so the reported time averages over all five codes,
        // and it includes reading the amount and code from the row.
        const InputViewRow& row = setup.rows[i++ % setup.rows.size()];
        benchmark::DoNotOptimize(service.toTotals(row.amount(), row.walletCurrencyCode(), true));
    }
}
BENCHMARK(BM_ToTotalsPerCall);

static void BM_TotalsAmountPerCall(benchmark::State& state) {
    static TotalsSetup setup;
    const MainCurrencyService& service = MainCurrencyService::instance();
    qsizetype i = 0;
    int unconverted = 0;
    for (auto _ : state) {
        const InputViewRow& row = setup.rows[i++ % setup.rows.size()];
        const TotalsAmount t = service.totalsAmount(row.amount(), row.walletCurrencyCode(), true);
        // The marks are summed and handed over after the loop, so the compiler can't drop the work
        // of producing them.
        unconverted += t.unconverted;
        benchmark::DoNotOptimize(t.amount);
    }
    benchmark::DoNotOptimize(unconverted);
}
BENCHMARK(BM_TotalsAmountPerCall);

static void BM_RoundFor(benchmark::State& state) {
    double amount = 1234.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ExchangeRateService::roundFor(QStringLiteral("JPY"), amount));
        // A quarter is exact in binary, so the steps add no drift and every fourth call rounds an
        // exact half such as 1234.5.
        amount += 0.25;
    }
}
BENCHMARK(BM_RoundFor);
