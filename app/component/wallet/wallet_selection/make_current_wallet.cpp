/*
 * Builds the app state's current wallet from a database row and copies the row's currency into the
 * state's separate currency as well.
 */
#include "component/wallet/wallet_selection/make_current_wallet.h"

#include "app_state.h"

void makeCurrentWallet(const WalletWithMembersRow& row) {
    CurrencyDataStruct currency;
    currency.code = row.currencyCode().value_or(QString());
    currency.symbol = row.currencySymbol().value_or(QString());
    CurrentWalletStruct wallet;
    wallet.id = row.id().value_or(0);
    wallet.name = row.name().value_or(QString());
    wallet.currency = currency;
    // These three are assigned only when the row has them; id, name and currency fall back to 0 or
    // empty text instead.
    if (row.type()) wallet.type = *row.type();
    if (row.creditLimit()) wallet.creditLimit = *row.creditLimit();
    if (row.dueDate()) wallet.dueDate = *row.dueDate();
    FFAppState& state = FFAppState::instance();
    state.setCurrentWallet(wallet);
    state.updateCurrencyStruct([&](CurrencyDataStruct& c) {
        c.code = currency.code();
        c.symbol = currency.symbol();
    });
}
