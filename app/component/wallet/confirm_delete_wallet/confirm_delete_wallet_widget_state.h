#pragma once

#include <QtQml/qqmlregistration.h>

#include "component/wallet/confirm_delete_wallet/wallet_removal_dialog_state.h"
#include "component/wallet/confirm_delete_wallet/confirm_delete_wallet_model.h"

// Asks the owner before the wallet is deleted for everyone: the backend is asked for
// the deletion, and the wallet is marked at once, so every list leaves it out.
class ConfirmDeleteWalletWidgetState : public WalletRemovalDialogState {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ConfirmDeleteWalletWidgetState(QObject* parent = nullptr) : WalletRemovalDialogState(parent) {}

protected:
    QCoro::Task<void> removeWallet(qint64 walletId, QString userId) override;
    QString logTag() const override { return QStringLiteral("[DeleteWallet]"); }

private:
    PageModel<ConfirmDeleteWalletModel> _model;
};
