/*
 * Inserts an invitation for the current wallet and keeps the link built from the id that comes
 * back, for copying and sharing. start() enters createInvite(), where started_ lets only the first
 * call through. link_ stays empty until the insert succeeds; until then link() gives an empty
 * string.
 */
#include "component/wallet/wallet_invite_link/create_wallet_invite_link_widget_state.h"

#include <QPointer>

#include "kivo/nav/navigator_key.h"
#include "kivo/util/log.h"
#include "component/wallet/wallet_invite_link/current_wallet_invite.h"
#include "component/wallet/wallet_invite_link/invite_link_actions.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_invite_repository.h"
#include "services/connectivity/connectivity_service.h"
#include "services/invite_links/invite_links.h"

void CreateWalletInviteLinkWidgetState::setUserName(const QString& name) {
    userName_ = name;
    emit userNameChanged();
}

QCoro::QmlTask CreateWalletInviteLinkWidgetState::start() { return createInvite(); }

QCoro::Task<void> CreateWalletInviteLinkWidgetState::createInvite() {
    if (started_) co_return;
    // Set before the connection check and before the co_await: a second start() during the insert
    // cannot write a second invitation, and an offline first call uses up the one attempt.
    started_ = true;
    if (!ConnectivityService::instance().isConnected()) co_return;
    const QJsonObject row = currentWalletInviteRow(userName_);
    QPointer<CreateWalletInviteLinkWidgetState> self(this);
    try {
        const WalletInvitesRow stored = co_await RepositoryRegistry::instance().walletInvites().insertInvite(row);
        // When the sheet is gone by now the invitation stays on the backend, but no member of this
        // object may be touched.
        if (!self) co_return;
        invite_ = stored;
        link_ = InviteLinks::wallet(stored.id());
        emit linkChanged();
    } catch (const std::exception& e) {
        // The box keeps showing "…"; copy and share do nothing.
        logLine(QStringLiteral("[WalletInvite]"), QStringLiteral("invite insert failed: ") + QString::fromUtf8(e.what()));
    }
}

void CreateWalletInviteLinkWidgetState::copyLink() {
    if (link_) copyInviteLink(*link_);
}

void CreateWalletInviteLinkWidgetState::shareLink(const QRectF& anchor) {
    if (link_) shareInviteLink(*link_, anchor);
}

void CreateWalletInviteLinkWidgetState::close() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->goNamed(QStringLiteral("HomePage"));
}
