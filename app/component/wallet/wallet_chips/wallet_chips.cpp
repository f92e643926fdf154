/*
 * Turns wallet maps into the smaller maps the chip row draws, and supplies such wallet maps from
 * the repository. The two functions share the plain map form, so the output of
 * queryActiveWalletMaps() can be passed straight to walletChipsOf().
 */
#include "component/wallet/wallet_chips/wallet_chips.h"

#include <QVariantMap>

#include "auth/supabase_auth/signed_in_user.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"

QVariantList walletChipsOf(const QVariantList& wallets, std::optional<qint64> chosenId) {
    QVariantList chips;
    for (const QVariant& entry : wallets) {
        const QVariantMap wallet = entry.toMap();
        // A missing or unconvertible id becomes 0.
        const qint64 id = wallet.value(QStringLiteral("id")).toLongLong();
        const QString name = wallet.value(QStringLiteral("name")).toString();
        // An empty chosenId equals no id, so no chip is marked; with chosenId 5 only entries whose
        // id is 5 are.
        chips.append(QVariantMap{{QStringLiteral("id"), id},
                                 {QStringLiteral("name"), name.isEmpty() ? QStringLiteral("name") : name},
                                 {QStringLiteral("chosen"), chosenId == id}});
    }
    return chips;
}

QCoro::Task<QVariantList> queryActiveWalletMaps() {
    const QString userId = signedInUserId();
    const QList<WalletWithMembersRow> rows = co_await RepositoryRegistry::instance().wallet().queryActiveWallets(userId);
    QVariantList maps;
    for (const WalletWithMembersRow& row : rows) maps.append(row.data().toVariantMap());
    co_return maps;
}
