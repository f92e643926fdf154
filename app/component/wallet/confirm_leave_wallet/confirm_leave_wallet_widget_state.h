#pragma once

#include <QtQml/qqmlregistration.h>

#include "component/wallet/confirm_delete_wallet/wallet_removal_dialog_state.h"
#include "component/wallet/confirm_leave_wallet/confirm_leave_wallet_model.h"

// Asks a member before they leave a shared wallet: their own membership is deleted on
// the backend, then from the local copy; the wallet and its data stay for the others.
class ConfirmLeaveWalletWidgetState : public WalletRemovalDialogState {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ConfirmLeaveWalletWidgetState(QObject* parent = nullptr) : WalletRemovalDialogState(parent) {}

protected:
    QCoro::Task<void> removeWallet(qint64 walletId, QString userId) override;
    QString logTag() const override { return QStringLiteral("[LeaveWallet]"); }
    bool removalLeavesWallet() const override { return true; }

private:
    PageModel<ConfirmLeaveWalletModel> _model;
};
