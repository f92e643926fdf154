/*
 * Puts a wallet with id 0 and an empty name into the app state, and writes the dollar both into
 * that wallet and into the state's separate currency.
 */
#include "component/wallet/wallet_selection/clear_current_wallet.h"

#include "app_state.h"

void clearCurrentWallet() {
    CurrencyDataStruct usd;
    usd.code = QStringLiteral("USD");
    usd.symbol = QStringLiteral("$");
    CurrentWalletStruct none;
    none.id = 0;
    none.name = QString();
    none.currency = usd;
    FFAppState& state = FFAppState::instance();
    state.setCurrentWallet(none);
    state.updateCurrencyStruct([&](CurrencyDataStruct& c) {
        c.code = usd.code();
        c.symbol = usd.symbol();
    });
}
