/*
 * Fetches a user's wallets as one list and answers questions about such a list. Only activeWallets
 * touches the repository; the other functions work on the list they are given and keep no state
 * between calls. allWalletsCurrency yields a code that allWalletsSet can filter by. A null lock
 * flag counts as unlocked throughout.
 */
#include "services/widget_wallets/widget_wallet_sets.h"

#include <QSet>

#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"

namespace WidgetWallets {

namespace {
bool locked(const WalletViewWithMembersRow& w) { return w.isLocked().value_or(false); }
}  // namespace

QCoro::Task<QList<WalletViewWithMembersRow>> activeWallets(QString userId) {
    QList<WalletViewWithMembersRow> kept;
    if (userId.isEmpty()) co_return kept;
    const auto rows = co_await RepositoryRegistry::instance().wallet().queryWalletView(userId);
    QSet<qint64> seen;
    for (const WalletViewWithMembersRow& w : rows) {
        // The first row of an id wins, so ids 4, 7, 4 give 4, 7 in the query's order; a row
        // without an id is dropped.
        if (!w.id() || seen.contains(*w.id())) continue;
        seen.insert(*w.id());
        kept.append(w);
    }
    co_return kept;
}

bool hasMixedCurrencies(const QList<WalletViewWithMembersRow>& wallets) {
    QSet<QString> codes;
    bool missing = false;
    for (const WalletViewWithMembersRow& w : wallets) {
        if (locked(w)) continue;
        if (w.currencyCode()) codes.insert(*w.currencyCode());
        else missing = true;
    }
    // USD and EUR give 2; USD plus a wallet without a code gives 1 + 1 = 2; wallets that all lack
    // a code give 0 + 1 = 1, which is not mixed.
    return codes.size() + (missing ? 1 : 0) >= 2;
}

QString allWalletsCurrency(const QList<WalletViewWithMembersRow>& wallets, const QString& shownCurrencyCode,
                           qint64 currentWalletId, const QString& currentWalletCode) {
    if (!shownCurrencyCode.isEmpty()) return shownCurrencyCode;
    for (const WalletViewWithMembersRow& w : wallets) {
        // A listed wallet without a code is passed over, leaving the caller's code, or USD when
        // that is empty too.
        if (w.id() == currentWalletId && w.currencyCode()) return *w.currencyCode();
    }
    return currentWalletCode.isEmpty() ? QStringLiteral("USD") : currentWalletCode;
}

QList<WalletViewWithMembersRow> allWalletsSet(const QList<WalletViewWithMembersRow>& wallets,
                                              const QString& currency) {
    QList<WalletViewWithMembersRow> set;
    for (const WalletViewWithMembersRow& w : wallets) {
        // A null code equals no string, so a wallet without a currency stays out whatever code is
        // asked for.
        if (!locked(w) && w.currencyCode() == currency) set.append(w);
    }
    return set;
}

std::optional<WalletViewWithMembersRow> _usable(const QList<WalletViewWithMembersRow>& wallets, qint64 walletId) {
    for (const WalletViewWithMembersRow& w : wallets) {
        if (w.id() != walletId) continue;
        if (locked(w)) return std::nullopt;
        return w;
    }
    return std::nullopt;
}

}  // namespace WidgetWallets
