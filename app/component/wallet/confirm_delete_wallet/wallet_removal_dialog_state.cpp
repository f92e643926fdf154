/*
 * Runs a confirmed removal in two stages: the subclass's removeWallet(), then the shared follow-up
 * for the wallets that remain. Only the first stage decides the result.
 */
#include "component/wallet/confirm_delete_wallet/wallet_removal_dialog_state.h"

#include <QPointer>

#include "auth/supabase_auth/signed_in_user.h"
#include "component/wallet/confirm_delete_wallet/after_wallet_removal.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/log.h"
#include "l10n/wallet_settings_strings.h"
#include "services/connectivity/connectivity_service.h"

void WalletRemovalDialogState::setWallet(const QVariantMap& row) {
    row_ = WalletViewWithMembersRow(QJsonObject::fromVariantMap(row));
    emit walletChanged();
}

QCoro::QmlTask WalletRemovalDialogState::confirm() { return runConfirm(); }

QCoro::Task<bool> WalletRemovalDialogState::runConfirm() {
    if (!ensureOnline()) co_return false;
    const std::optional<qint64> walletId = row_.id();
    if (!walletId) co_return false;
    QPointer<WalletRemovalDialogState> self(this);
    // Tag and user id are fetched before the wait, so the catch block can log without calling the
    // dialog.
    const QString tag = logTag();
    const QString userId = signedInUserId();
    try {
        co_await removeWallet(*walletId, userId);
    } catch (const std::exception& e) {
        logLine(tag, QStringLiteral("wallet not removed: ") + QString::fromUtf8(e.what()));
        showAppSnackBar(WalletSettingsStrings::saveFailed());
        co_return false;
    }
    // Sent before the follow-up, so closing the dialog does not wait for the remaining wallets to
    // be read.
    if (self) emit self->finished();
    // The removal already stands here, so a failed follow-up is logged without a message and the
    // result stays true.
    try {
        co_await continueWithRemainingWallets(userId, removalLeavesWallet() ? walletId : std::nullopt);
    } catch (const std::exception& e) {
        logLine(tag, QStringLiteral("remaining wallets not read: ") + QString::fromUtf8(e.what()));
    }
    co_return true;
}
