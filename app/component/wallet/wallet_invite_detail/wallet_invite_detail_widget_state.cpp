/*
 * Reads the signed-in user's profile into the model and, on request, inserts an open invitation
 * for the wallet given to setWallet, then reports the new id through `created`. The two coroutines
 * meet only in `_model->profile`: the insert takes the inviter's name from there and does not wait
 * for a profile query that is still running.
 */
#include "component/wallet/wallet_invite_detail/wallet_invite_detail_widget_state.h"

#include <QPointer>

#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/util/log.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_invite_repository.h"
#include "services/connectivity/connectivity_service.h"

namespace {
const QString kTag = QStringLiteral("[WalletInvite]");
}

void WalletInviteDetailWidgetState::setWallet(const QVariantMap& row) {
    wallet_ = WalletViewWithMembersRow(QJsonObject::fromVariantMap(row));
    emit walletChanged();
}

QCoro::QmlTask WalletInviteDetailWidgetState::loadProfile() { return runLoadProfile(); }

QCoro::Task<void> WalletInviteDetailWidgetState::runLoadProfile() {
    // The dialog can be destroyed while the query is pending, so after the co_await members are
    // reached only through this guarded pointer.
    QPointer<WalletInviteDetailWidgetState> self(this);
    try {
        const std::optional<ProfileRow> profile =
            co_await RepositoryRegistry::instance().profile().queryCurrent(signedInUserId());
        if (self) self->_model->profile = profile;
    } catch (const std::exception& e) {
        // The invitation is then written without the inviter's name.
        logLine(kTag, QStringLiteral("profile query failed: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::QmlTask WalletInviteDetailWidgetState::createLink() { return runCreateLink(); }

QCoro::Task<bool> WalletInviteDetailWidgetState::runCreateLink() {
    if (!ensureOnline()) co_return false;
    QJsonObject row;
    row.insert(QStringLiteral("wallet_id"), wallet_.data().value(QStringLiteral("id")));
    row.insert(QStringLiteral("is_active"), true);
    row.insert(QStringLiteral("wallet_name"), wallet_.data().value(QStringLiteral("name")));
    // The key is written either way, with JSON null while no profile is stored.
    row.insert(QStringLiteral("user_name"), _model->profile ? _model->profile->data().value(QStringLiteral("name")) : QJsonValue());
    QPointer<WalletInviteDetailWidgetState> self(this);
    std::optional<WalletInvitesRow> stored;
    try {
        stored = co_await RepositoryRegistry::instance().walletInvites().insertInvite(row);
    } catch (const std::exception& e) {
        // The dialog stays open, so the owner can try again.
        logLine(kTag, QStringLiteral("invite insert failed: ") + QString::fromUtf8(e.what()));
    }
    // False covers three ends: offline, a failed insert, and a dialog destroyed during the insert,
    // whose row is then already stored.
    if (!stored || !self) co_return false;
    _model->createdInvite = stored;
    // The model is filled first, so a handler of `created` can already read createdInvite().
    emit created(stored->id());
    co_return true;
}
