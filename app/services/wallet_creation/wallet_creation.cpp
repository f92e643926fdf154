/*
 * Writes a new wallet through the repositories and then moves the app state onto it, with helpers
 * for the choices made beforehand. The instance remembers the inserted row, so create() can be
 * called again after a failure and carries on from the categories. The app state changes only
 * after the awaited writes have returned, so a failed run leaves the previous wallet current.
 */
#include "services/wallet_creation/wallet_creation.h"

#include "app_state.h"
#include "repositories/category_repository.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"

QCoro::Task<WalletRow> WalletCreation::create(NewWallet wallet) {
    RepositoryRegistry& repos = RepositoryRegistry::instance();
    // Set only once the insert has returned. If the seeding then throws, the next call skips the
    // insert and seeds the same row id; walletValues passed to that call are not used.
    if (!created_) created_ = co_await repos.wallet().insert(wallet.walletValues);
    const WalletRow row = *created_;
    co_await repos.category().seedNewWalletCategories(wallet.expenseCategories, wallet.incomeCategories,
                                                      wallet.uncategorisedTitle, wallet.userId, row.id());
    // Last of the writes, so a profile marked set up always has a complete wallet.
    if (!wallet.profileValues.isEmpty())
        co_await repos.profile().update(wallet.userId, wallet.profileValues);
    makeCreatedWalletCurrent(wallet.current, row.id());
    co_return row;
}

void makeCreatedWalletCurrent(CurrentWalletStruct wallet, qint64 walletId) {
    FFAppState& app = FFAppState::instance();
    // Must come before setCurrentWallet below, which stores the whole record with this id.
    wallet.id = walletId;
    const CurrencyDataStruct currency = wallet.currency();
    // The legacy id and name keys are written too; the whole record goes last, so it
    // keeps what they leave out (type, limit, due day).
    app.setCurrentWalletId(walletId);
    app.setCurrentWalletName(wallet.name());
    app.setCurrentWallet(wallet);
    app.updateCurrencyStruct([&currency](CurrencyDataStruct& c) {
        c.code = currency.code();
        c.symbol = currency.symbol();
    });
    app.setSelectedWallets({walletId}, {wallet.name()});
    // Other currencies leave the amount format as the app state already has it.
    if (currency.code() == QLatin1String("VND")) {
        app.updateAmountFormatStruct([](AmountFormatStruct& format) {
            format.dotSeparator = true;
            format.currencyAfter = true;
        });
    }
    app.update();
}

CurrencyDataStruct pickedWalletCurrency() {
    const CurrencyDataStruct& picked = FFAppState::instance().tempSelectedCurrency();
    CurrencyDataStruct currency;
    currency.code = picked.code().isEmpty() ? QStringLiteral("USD") : picked.code();
    currency.symbol = picked.symbol().isEmpty() ? QStringLiteral("$") : picked.symbol();
    return currency;
}

void clearWalletCreationChoices() {
    FFAppState& app = FFAppState::instance();
    app.setSelectedCategoryExpense({});
    app.setSelectedCategoryIncome({});
    // The currency goes back to the default wallet currency, not to an empty one.
    app.setTempSelectedCurrency(CurrentWalletStruct::defaultCurrency());
}
