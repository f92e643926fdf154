/*
 * Once a wallet is gone, queries which wallets the user still has and acts on the answer: the
 * first one left becomes the only current wallet and the router pops, while an empty list leads to
 * the wallet creation page.
 */
#include "component/confirm_delete_wallet/after_wallet_removal.h"

#include "component/confirm_delete_wallet/only_current_wallet.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/serialization_util.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"

QCoro::Task<void> continueWithRemainingWallets(QString userId) {
    const auto remaining = co_await RepositoryRegistry::instance().wallet().queryRemainingWalletsOnline(userId);
    if (!remaining.isEmpty()) makeOnlyCurrentWallet(remaining.first());
    // Looked up after the query, so the router is the current one at this point; without one, the
    // wallet chosen above still stays current.
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) co_return;
    if (remaining.isEmpty()) {
        router->pushNamed(QStringLiteral("CreateWallet2"),
                          {{QStringLiteral("firstWallet"), *serializeParam(true, ParamType::Bool)}});
    } else {
        router->safePop();
    }
}
