/*
 * Supplies the leave dialog's removal step by deleting the given user's membership; a thrown
 * failure is left to runConfirm().
 */
#include "component/wallet/confirm_leave_wallet/confirm_leave_wallet_widget_state.h"

#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"

QCoro::Task<void> ConfirmLeaveWalletWidgetState::removeWallet(qint64 walletId, QString userId) {
    co_await RepositoryRegistry::instance().wallet().removeMember(userId, walletId);
}
