/*
 * Reads the wallets the user still has, puts the app state in order for them, and only then
 * navigates.
 */
#include "component/wallet/confirm_delete_wallet/after_wallet_removal.h"

#include "app_state.h"
#include "component/wallet/confirm_delete_wallet/only_current_wallet.h"
#include "component/wallet/wallet_selection/clear_current_wallet.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/serialization_util.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"

QCoro::Task<void> continueWithRemainingWallets(QString userId, std::optional<qint64> leftWalletId) {
    const auto remaining = co_await RepositoryRegistry::instance().wallet().queryRemainingWallets(userId);
    if (!remaining.isEmpty()) {
        makeOnlyCurrentWallet(remaining.first());
    } else if (leftWalletId) {
        FFAppState& state = FFAppState::instance();
        // Only a current wallet that is the one left gets cleared: if wallet 7 was left while 9 is
        // current, 9 stays current and 7 merely drops out of the selection.
        if (state.currentWalletId() == *leftWalletId) clearCurrentWallet();
        state.removeSelectedWallet(*leftWalletId);
    }
    AppRouter* router = appNavigatorKey().currentRouter();
    // Without a router only the navigation is skipped; the state changes above already stand.
    if (!router) co_return;
    if (remaining.isEmpty()) {
        router->pushNamed(QStringLiteral("CreateWallet2"),
                          {{QStringLiteral("firstWallet"), *serializeParam(true, ParamType::Bool)}});
    } else {
        router->safePop();
    }
}
