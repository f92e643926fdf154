/*
 * Reads a route's list of wallet rows into plain column maps, and describes the parameter that
 * carries them.
 */
#include "component/common/route_params/route_wallet_params.h"

#include <exception>
#include <optional>

#include "backend/supabase/database/tables/wallet_with_members.h"
#include "kivo/nav/param_codecs.h"

QVariantList walletMapsOf(const FFParameters& p, const QString& name) {
    std::optional<QList<WalletWithMembersRow>> wallets;
    try {
        wallets = p.getParamList<WalletWithMembersRow>(name, ParamType::SupabaseRow);
    } catch (const std::exception&) {
        // An exception while reading drops the whole list, so a page gets no partial one.
        wallets.reset();
    }
    QVariantList maps;
    // An absent list becomes an empty one, and the loop runs zero times.
    for (const WalletWithMembersRow& wallet : wallets.value_or(QList<WalletWithMembersRow>()))
        maps.append(wallet.data().toVariantMap());
    return maps;
}

RouteParamSpec availableWalletsParam() {
    return {QStringLiteral("availableWallet"), ParamType::SupabaseRow, true, QStringLiteral("WalletWithMembersRow"), {}};
}
