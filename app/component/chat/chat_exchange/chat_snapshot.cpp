/*
 * Copies the wallet, currency and category data of the app state into a plain value that later
 * changes in the app do not touch.
 */
#include "component/chat/chat_exchange/chat_snapshot.h"

#include "app_state.h"

ChatSnapshot ChatSnapshot::ofAppState(QList<SubcategoryRow> subcategories) {
    const FFAppState& app = FFAppState::instance();
    const CurrentWalletStruct& wallet = app.currentWallet();
    ChatSnapshot snapshot;
    snapshot.walletId = wallet.id();
    snapshot.walletName = wallet.name.isSet() ? wallet.name() : QString();
    snapshot.walletCurrency = wallet.currency();
    snapshot.currencyCode = app.currency().code();
    snapshot.expenseCategories = app.categoryListExpense();
    snapshot.incomeCategories = app.categoryListIncome();
    snapshot.subcategories = std::move(subcategories);
    // With wallet 3 current and 3 and 7 selected, multi-wallet mode gives both ids; otherwise the
    // list holds just 3.
    snapshot.analysedWalletIds = app.multipleWalletMode() ? app.currentWalletIdList() : QList<qint64>{wallet.id()};
    return snapshot;
}
