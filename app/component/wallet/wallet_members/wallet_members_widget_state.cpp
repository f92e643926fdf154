/*
 * Drives the member list and the invite link from two separate reads. Wallet, connection and
 * invite changes lead to rebuild(), which starts a member query only when the model stores none,
 * so the list is reloaded by clearing memberRequest and then calling rebuild(). The invite id in
 * the model and its link here are written together by setInviteId. The coroutines hold a guarded
 * pointer and check disposed_ before they change the sheet after a successful wait.
 */
#include "component/wallet/wallet_members/wallet_members_widget_state.h"

#include <QPointer>

#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/log.h"
#include "component/wallet/wallet_invite_link/invite_link_actions.h"
#include "kivo/util/async.h"
#include "l10n/wallet_strings.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_invite_repository.h"
#include "repositories/wallet_repository.h"
#include "services/invite_links/invite_links.h"

namespace {
const QString kTag = QStringLiteral("[WalletMembers]");
}

WalletMembersWidgetState::WalletMembersWidgetState(QObject* parent)
    : QObject(parent), model_(std::make_shared<WalletMembersModel>()) {
    model_->init(ModelContext());
    // The callback captures `this`, so the listener has to be removed before the object goes; the
    // destructor calls dispose() for that.
    initConnectivityListener([this] { rebuild(); });
    online_ = hasNetworkConnection();
}

WalletMembersWidgetState::~WalletMembersWidgetState() { dispose(); }

void WalletMembersWidgetState::dispose() {
    // The sheet's closing and the destructor can both come here, and the teardown below must run
    // once. From then on rebuild() does nothing.
    if (disposed_) return;
    disposed_ = true;
    disposeConnectivityListener();
    model_->maybeDispose();
}

void WalletMembersWidgetState::setWallet(const QVariantMap& row) {
    wallet_ = WalletViewWithMembersRow(QJsonObject::fromVariantMap(row));
    emit walletChanged();
    rebuild();
}

bool WalletMembersWidgetState::isOwner() const {
    const QString uid = signedInUserId();
    // The empty check keeps a signed-out viewer from matching a wallet whose owner id reads as an
    // empty string.
    return !uid.isEmpty() && wallet_.userId() == uid;
}

void WalletMembersWidgetState::rebuild() {
    if (disposed_) return;
    online_ = hasNetworkConnection();
    emit connectionChanged();
    // A failed request counts as stored too, so ordinary rebuilds do not repeat it. It is tried
    // again once a return online or a closed member dialog has cleared it.
    if (online_ && !model_->memberRequest && !wallet_.data().isEmpty()) {
        // Stored before the task starts, so that a rebuild during the query finds it and starts no
        // second one.
        model_->memberRequest = std::make_shared<WalletMembersModel::MemberRequest>();
        startTask(queryMembers(model_->memberRequest), kTag);
    }
    emit listChanged();
}

// The task shares ownership of its own request. If the model's request is replaced meanwhile, the
// late answer fills only the old object and the newer list is not overwritten.
QCoro::Task<void> WalletMembersWidgetState::queryMembers(std::shared_ptr<WalletMembersModel::MemberRequest> request) {
    QPointer<WalletMembersWidgetState> self(this);
    try {
        request->rows = co_await RepositoryRegistry::instance().wallet().queryWalletMembers(wallet_.id());
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("members query failed: ") + QString::fromUtf8(e.what()));
        request->failed = true;
    }
    // Set last and on both paths: memberRows(), membersFailed() and the model's wait look at the
    // outcome only once `done` is true.
    request->done = true;
    if (self && !self->disposed_) emit self->listChanged();
}

bool WalletMembersWidgetState::membersLoading() const {
    // Online without a request counts as loading, as before a wallet is set; offline gives false
    // even with a query in flight.
    return online_ && (!model_->memberRequest || !model_->memberRequest->done);
}

bool WalletMembersWidgetState::membersFailed() const {
    return model_->memberRequest && model_->memberRequest->done && model_->memberRequest->failed;
}

QVariantList WalletMembersWidgetState::memberRows() const {
    QVariantList rows;
    if (!model_->memberRequest || !model_->memberRequest->done) return rows;
    const QString uid = signedInUserId();
    for (const WalletWithMembersRow& row : model_->memberRequest->rows) {
        // Removal is offered only to the wallet's owner, and not on the owner's own row. With
        // owner A and members A and B, A can remove B, while B can remove no one.
        const bool viewerOwns = !uid.isEmpty() && row.userId() == uid;
        rows.append(QVariantMap{{QStringLiteral("memberName"), row.memberName().value_or(QString())},
                                {QStringLiteral("ownerRole"), row.memberRole() == QStringLiteral("Owner")},
                                {QStringLiteral("canRemove"), viewerOwns && row.memberUserId() != row.userId()},
                                {QStringLiteral("memberUserId"), row.memberUserId().value_or(QString())},
                                {QStringLiteral("row"), row.data().toVariantMap()}});
    }
    return rows;
}

bool WalletMembersWidgetState::hasInvite() const {
    return model_->activeInviteId && !model_->activeInviteId->isEmpty();
}

void WalletMembersWidgetState::setInviteId(const std::optional<QString>& inviteId) {
    model_->activeInviteId = inviteId;
    // The link is derived from the id here and nowhere else, so both change together; nullopt
    // clears both.
    inviteLink_ = inviteId ? std::optional<QString>(InviteLinks::wallet(*inviteId)) : std::nullopt;
    emit inviteChanged();
}

QCoro::QmlTask WalletMembersWidgetState::start() { return loadActiveInvite(false); }

QCoro::Task<void> WalletMembersWidgetState::loadActiveInvite(bool ignoreFailure) {
    QPointer<WalletMembersWidgetState> self(this);
    QList<WalletInvitesRow> invites;
    bool failed = false;
    try {
        invites = co_await RepositoryRegistry::instance().walletInvites().queryActiveInvites(wallet_.id());
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("invite query failed: ") + QString::fromUtf8(e.what()));
        failed = true;
    }
    // A failure on opening shows no invite; after a return online the last one stays.
    if (!self || self->disposed_ || (failed && ignoreFailure)) co_return;
    model_->activeInvites = invites;
    // When several invitations are open, the first row of the answer is the one shown.
    setInviteId(invites.isEmpty() ? std::nullopt : std::optional<QString>(invites.first().id()));
    rebuild();
}

void WalletMembersWidgetState::inviteCreated(const QString& inviteId) {
    setInviteId(inviteId);
    rebuild();
}

void WalletMembersWidgetState::copyLink() {
    if (inviteLink_) copyInviteLink(*inviteLink_);
}

void WalletMembersWidgetState::shareLink(const QRectF& anchor) {
    if (inviteLink_) shareInviteLink(*inviteLink_, anchor);
}

QCoro::QmlTask WalletMembersWidgetState::removeInvite() { return runRemoveInvite(); }

QCoro::Task<bool> WalletMembersWidgetState::runRemoveInvite() {
    if (!connectivityService->ensureOnline()) co_return false;
    const std::optional<qint64> walletId = wallet_.id();
    if (!model_->activeInviteId || !walletId) co_return false;
    QPointer<WalletMembersWidgetState> self(this);
    try {
        // Every open invitation of the wallet goes, so no older link still lets people in.
        co_await RepositoryRegistry::instance().walletInvites().revokeActiveInvites(*walletId);
        // The revocation has succeeded at this point, so a sheet closed meanwhile still yields
        // true.
        if (!self || self->disposed_) co_return true;
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("invite removal failed: ") + QString::fromUtf8(e.what()));
        showAppSnackBar(WalletStrings::removeFailed());
        co_return false;
    }
    // The local copies are emptied directly, without asking the backend again, and only after it
    // accepted the removal.
    model_->activeInvites = QList<WalletInvitesRow>();
    setInviteId(std::nullopt);
    rebuild();
    co_return true;
}

QCoro::QmlTask WalletMembersWidgetState::memberDialogClosed() { return runMemberDialogClosed(); }

QCoro::Task<bool> WalletMembersWidgetState::runMemberDialogClosed() {
    // With the request cleared, rebuild() queries again when online. Offline it starts none, and
    // the wait below lasts until a later query completes, the model is disposed or the default
    // limit of 15000 ms is reached.
    model_->memberRequest.reset();
    rebuild();
    const std::shared_ptr<WalletMembersModel> model = model_;  // the wait outlives a closed sheet's state
    co_return co_await model->waitForRequestCompleted();
}

void WalletMembersWidgetState::onConnectivityChanged(bool connected) {
    ConnectivityMixin::onConnectivityChanged(connected);
    if (disposed_ || !hasNetworkConnection()) return;
    // Drops the earlier result, or a query still in flight, so that the list is read again after
    // the connection returns.
    model_->memberRequest.reset();
    startTask(loadActiveInvite(true), kTag);
    rebuild();
}
