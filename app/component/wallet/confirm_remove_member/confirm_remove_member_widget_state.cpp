/*
 * Holds the membership row the dialog was given and, on confirmation, deletes it through the
 * wallet repository, reporting the outcome both as a signal and as the task's result.
 */
#include "component/wallet/confirm_remove_member/confirm_remove_member_widget_state.h"

#include <QPointer>

#include "kivo/presenter/app_presenter.h"
#include "kivo/util/log.h"
#include "l10n/wallet_strings.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"
#include "services/connectivity/connectivity_service.h"

void ConfirmRemoveMemberWidgetState::setMember(const QVariantMap& row) {
    row_ = WalletWithMembersRow(QJsonObject::fromVariantMap(row));
    emit memberChanged();
}

QCoro::QmlTask ConfirmRemoveMemberWidgetState::confirm() { return runConfirm(); }

QCoro::Task<bool> ConfirmRemoveMemberWidgetState::runConfirm() {
    if (!ensureOnline()) co_return false;
    const std::optional<qint64> walletId = row_.id();
    const std::optional<QString> memberId = row_.memberUserId();
    // An empty member id counts as missing, so no delete is sent without a definite user.
    if (!walletId || !memberId || memberId->isEmpty()) co_return false;
    QPointer<ConfirmRemoveMemberWidgetState> self(this);
    bool done = false;
    try {
        // The member comes first and the wallet second, the reverse of the order in which they are
        // read above.
        co_await RepositoryRegistry::instance().wallet().removeMember(*memberId, *walletId);
        done = true;
    } catch (const std::exception& e) {
        logLine(QStringLiteral("[WalletMembers]"), QStringLiteral("member removal failed: ") + QString::fromUtf8(e.what()));
        showAppSnackBar(WalletStrings::removeFailed());
    }
    // The dialog may have been destroyed during the wait; the signal is then dropped, but the
    // result is still true.
    if (done && self) emit self->removed();
    co_return done;
}
