#pragma once

#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>

#include "app_state.h"
#include "app_state_fixture.h"
#include "rate_table.h"
#include "services/currency/main_currency_service.h"

// A fresh app state, fresh exchange rates (EUR 0.5 per US dollar) and main-currency
// service; combineTotals makes totals combined over several wallets.
class TotalsCurrencyTest : public AppStateTest {
protected:
    void SetUp() override {
        AppStateTest::SetUp();
        installFreshRates({{"EUR", 0.5}, {"USD", 1.0}});
        MainCurrencyService::install(std::make_unique<MainCurrencyService>());
    }
    void TearDown() override {
        MainCurrencyService::install(nullptr);
        ExchangeRateService::install(nullptr);
        AppStateTest::TearDown();
    }
    // The main currency, and multiple-wallet mode over the wallets.
    static void combineTotals(const QString& code, const QString& symbol, const QList<qint64>& wallets) {
        CurrencyDataStruct main;
        main.code = code;
        main.symbol = symbol;
        runTask(MainCurrencyService::instance().setMain(main));
        FFAppState::instance().setMultipleWalletMode(true);
        FFAppState::instance().setCurrentWalletIdList(wallets);
    }
};
