#pragma once

// Combined totals in USD over wallets 1 and 2, EUR at 0.9 per dollar, as a benchmark
// sets them up once: the kept rates and the main currency go to a folder of the run's
// own.
#include <QTemporaryDir>

#include "app_state.h"
#include "event_loop.h"
#include "platform/app_directories/app_directories.h"
#include "rate_table.h"
#include "services/currency/main_currency_service.h"

inline void setUpCombinedTotalsInUsd() {
    static bool done = false;
    if (done) return;
    done = true;
    static QTemporaryDir dir;
    AppDirectories::setRoot(dir.path());
    FFAppState& s = FFAppState::instance();
    s.setMultipleWalletMode(true);
    s.setCurrentWalletIdList({1, 2});
    installFreshRates({{"EUR", 0.9}, {"USD", 1.0}});
    CurrencyDataStruct usd;
    usd.code = QStringLiteral("USD");
    usd.symbol = QStringLiteral("$");
    runTask(MainCurrencyService::instance().setMain(usd));
}
