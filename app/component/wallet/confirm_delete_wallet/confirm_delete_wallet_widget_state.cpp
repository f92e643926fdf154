/*
 * Supplies the delete dialog's removal step, a deletion request whose exception passes up to
 * runConfirm(), which reports it.
 */
#include "component/wallet/confirm_delete_wallet/confirm_delete_wallet_widget_state.h"

#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"

QCoro::Task<void> ConfirmDeleteWalletWidgetState::removeWallet(qint64 walletId, QString userId) {
    co_await RepositoryRegistry::instance().wallet().requestDeletion(walletId, userId);
}
