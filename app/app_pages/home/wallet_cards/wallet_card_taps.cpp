/*
 * Handles a tap on a wallet card: it either swaps the only wallet in, removes a selected one, or
 * adds or switches to the tapped one. The selection lives in the app state as an id list and a
 * name list that are changed together, next to the current wallet. Each path updates these first,
 * then passes the ids to LockedWalletAccess and calls rebuild so the cards are drawn from the new
 * state. Checks that need the user are awaited before the selection is touched.
 */
#include "app_pages/home/wallet_cards/wallet_card_taps.h"

#include "app_state.h"
#include "component/wallet/locked_wallet_access/locked_wallet_access.h"
#include "component/wallet/wallet_selection/clear_current_wallet.h"
#include "component/wallet/wallet_selection/make_current_wallet.h"
#include "services/currency/main_currency_service.h"

namespace {

qint64 idOf(const WalletViewWithMembersRow& w) { return w.id().value_or(0); }

void makeCurrent(const WalletViewWithMembersRow& w) { makeCurrentWallet(WalletWithMembersRow(w.data())); }

// The wallet leaves the selection; when it was the current one the first wallet still
// selected (as found in the list) takes its place.
void removeFromSelection(const QList<WalletViewWithMembersRow>& wallets, const WalletViewWithMembersRow& w,
                         const std::function<void()>& rebuild) {
    FFAppState& state = FFAppState::instance();
    const qint64 id = idOf(w);
    state.removeFromCurrentWalletIdList(id);
    state.removeFromCurrentWalletNameList(w.name().value_or(QString()));
    LockedWalletAccess::instance().keepOnly(state.currentWalletIdList());
    rebuild();
    // Removing a wallet that is not the current one needs no replacement.
    if (state.currentWalletId() != id) return;
    const QList<qint64> remaining = state.currentWalletIdList();
    if (remaining.isEmpty()) {
        clearCurrentWallet();
        rebuild();
        return;
    }
    for (const auto& other : wallets) {
        // The selection stores ids only, so the full row must be found in the list. With 4 and 7
        // selected and 4 current, removing 4 makes 7 current.
        if (idOf(other) == remaining.first()) {
            makeCurrent(other);
            rebuild();
            return;
        }
    }
}

}  // namespace

bool walletAmountHidden(const WalletViewWithMembersRow& wallet) {
    // A null lock flag counts as not locked.
    return wallet.isLocked().value_or(false) && !LockedWalletAccess::instance().isOpen(idOf(wallet));
}

// The arguments are taken by value because the coroutine outlives the caller's references once it
// is suspended at a check.
QCoro::Task<void> tapHomeWalletCard(QList<WalletViewWithMembersRow> wallets, int index, QPointer<QObject> context,
                                    std::function<void()> rebuild) {
    if (index < 0 || index >= wallets.size()) co_return;
    const WalletViewWithMembersRow w = wallets.at(index);
    const qint64 id = idOf(w);
    const bool locked = w.isLocked().value_or(false);
    FFAppState& state = FFAppState::instance();
    LockedWalletAccess& access = LockedWalletAccess::instance();
    const bool multiple = state.multipleWalletMode();
    const bool selected = state.currentWalletIdList().contains(id);

    // With a single wallet in multiple-wallet mode a tap does not deselect it; the wallet takes
    // the first place of the selection instead, and a locked one asks only if it is not open yet.
    if (multiple && wallets.size() < 2) {
        if (locked && !access.isOpen(id)) {
            const bool passed = co_await access.verify(context);
            // The page may have gone during the wait, and then rebuild must not be called.
            if (!context) co_return;
            rebuild();
            if (!passed) co_return;
            access.open(id);
        }
        QList<qint64> ids = state.currentWalletIdList();
        QStringList names = state.currentWalletNameList();
        if (ids.isEmpty()) ids.append(id);
        else ids[0] = id;
        if (names.isEmpty()) names.append(w.name().value_or(QString()));
        else names[0] = w.name().value_or(QString());
        state.setCurrentWalletIdList(ids);
        state.setCurrentWalletNameList(names);
        makeCurrent(w);
        access.keepOnly(ids);
        rebuild();
        co_return;
    }
    if (multiple && selected) {
        removeFromSelection(wallets, w, rebuild);
        co_return;
    }
    // The currency check applies only when joining other wallets; the first wallet of an empty
    // selection has nothing to be mixed with.
    if (multiple && !state.currentWalletIdList().isEmpty()) {
        // An empty app currency code counts as USD, so a USD wallet passes without a question.
        const QString shown = state.currency().code().isEmpty() ? QStringLiteral("USD") : state.currency().code();
        if (w.currencyCode().value_or(QString()) != shown) {
            co_await MainCurrencyService::instance().allowMixedWallet(state.currency(), context);
            if (!context) co_return;
        }
    }
    // In single-wallet mode a locked wallet asks at every tap, selected or not; in
    // multiple-wallet mode only a wallet that is not open yet reaches this point.
    if (locked) {
        const bool passed = co_await access.verify(context);
        if (!context) co_return;
        rebuild();
        // Leaving here keeps the earlier selection and current wallet, as nothing has been changed
        // yet.
        if (!passed) co_return;
        access.open(id);
    }
    // Single-wallet mode empties both lists so the tapped wallet replaces the old one;
    // multiple-wallet mode appends to them.
    if (!multiple) {
        state.setCurrentWalletIdList({});
        state.setCurrentWalletNameList({});
    }
    state.addToCurrentWalletIdList(id);
    state.addToCurrentWalletNameList(w.name().value_or(QString()));
    makeCurrent(w);
    // Must follow the additions above, so that the list passed on includes the wallet just opened.
    access.keepOnly(state.currentWalletIdList());
    rebuild();
}
