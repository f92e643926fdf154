/*
 * Two tasks start when the page opens: one reads the invitation for display, the other decides
 * through check_ whether Accept may act. Accept waits for that check to end, joins the wallet
 * unless the user is already a member, switches the app state to it and moves on. The invitation's
 * id and pending flag live in the app state, so they outlast this object until clearInvitation
 * drops them. The page can be destroyed while a task waits, which the QPointer copies detect.
 */
#include "app_pages/wallet/wallet_invitation/wallet_invitation_widget_state.h"

#include <QPointer>

#include "app_pages/wallet/wallet_invitation/invite_link_wait.h"
#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/wallet/wallet_selection/make_current_wallet.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/app_strings.h"
#include "l10n/wallet_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_invite_repository.h"
#include "repositories/wallet_repository.h"
#include "services/connectivity/connectivity_service.h"

namespace {

const QString kTag = QStringLiteral("[WalletInvitation]");

// Does nothing without a current router. It needs no page object, so tasks that outlive the page
// can still navigate.
void goTo(const QString& route) {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->goNamed(route);
}

// Builds the texts for the code passed in, not for a stored current language, so the result of
// texts() follows its arguments.
FFLocalizations in(const QString& languageCode) { return FFLocalizations(FFLocalizations::createLocale(languageCode)); }

}  // namespace

// Has to be set before pageShown, which copies the id into the app state once.
void WalletInvitationWidgetState::setInviteId(const QString& id) {
    inviteId_ = id;
    emit routeChanged();
}

void WalletInvitationWidgetState::setIsOnboarding(bool onboarding) {
    isOnboarding_ = onboarding;
    emit routeChanged();
}

// Empty while loading, after a failed query and when the row has no name; texts() then puts in the
// fallback word.
QString WalletInvitationWidgetState::inviterName() const {
    return shownInvite_ ? shownInvite_->userName().value_or(QString()) : QString();
}

QString WalletInvitationWidgetState::walletName() const {
    return shownInvite_ ? shownInvite_->walletName().value_or(QString()) : QString();
}

// Runs once per object; a second call would start a second check. The app state is filled before
// the tasks start because both read the invitation from there, and a pending flag already set
// spares waitForDeepLink its delay. With no inviteId_, whatever invitation the app state still
// holds is used.
void WalletInvitationWidgetState::pageShown() {
    if (shown_) return;
    shown_ = true;
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("WalletInvitation")}});
    if (!inviteId_.isEmpty()) {
        FFAppState& state = FFAppState::instance();
        state.setWalletInviteId(inviteId_);
        state.setWalletInvitePending(true);
        // Sign-up records that the new user came with an invitation.
        state.setIsInvited(true);
    }
    startTask(runStartupCheck(), kTag);
    startTask(loadShownInvitation(), kTag);
}

// Serves the display only: Accept relies on checkedInvite_, so a failure here does not block
// joining. Signed out or without an id there is no query, but loading still ends.
QCoro::Task<void> WalletInvitationWidgetState::loadShownInvitation() {
    QPointer<WalletInvitationWidgetState> self(this);
    std::optional<WalletInvitesRow> invite;
    const QString id = FFAppState::instance().walletInviteId();
    if (!signedInUserId().isEmpty() && !id.isEmpty()) {
        try {
            invite = co_await RepositoryRegistry::instance().walletInvites().queryActiveInvite(id);
        } catch (const std::exception& e) {
            // The page then names the inviter and the wallet with the fallback word.
            logLine(kTag, QStringLiteral("invitation query failed: ") + QString::fromUtf8(e.what()));
        }
    }
    if (!self) co_return;
    shownInvite_ = invite;
    loading_ = false;
    emit invitationChanged();
}

// Static, so it also works once the page is gone. The isInvited flag set in pageShown is left as
// it is.
void WalletInvitationWidgetState::clearInvitation() {
    FFAppState& state = FFAppState::instance();
    state.setWalletInvitePending(false);
    state.setWalletInviteId(QString());
    state.update();
}

// Moves check_ out of Running on each path that finishes with the page alive, which releases a
// waiting runAccept: Ready with an open invitation, Failed after an exception, Left when the user
// is sent elsewhere.
QCoro::Task<void> WalletInvitationWidgetState::runStartupCheck() {
    QPointer<WalletInvitationWidgetState> self(this);
    if (signedInUserId().isEmpty()) {
        // The invitation stays pending and is taken up again after sign-in.
        check_ = Check::Left;
        goTo(QStringLiteral("Welcome"));
        co_return;
    }
    const bool pending = co_await waitForDeepLink();
    if (!self) co_return;
    std::optional<WalletInvitesRow> invite;
    if (pending) {
        try {
            // The id is read after the wait, since it may have reached the app state only during
            // it.
            invite = co_await RepositoryRegistry::instance().walletInvites().queryActiveInvite(
                FFAppState::instance().walletInviteId());
            if (!self) co_return;
            if (invite) {
                memberships_ = co_await RepositoryRegistry::instance().wallet().queryMemberships(signedInUserId());
                if (!self) co_return;
                // Set before Ready, so a runAccept that sees Ready finds both the invitation and
                // the memberships.
                checkedInvite_ = invite;
                check_ = Check::Ready;
                co_return;
            }
        } catch (const std::exception& e) {
            // The page stays; Accept has no memberships to test and writes nothing.
            logLine(kTag, QStringLiteral("start-up check failed: ") + QString::fromUtf8(e.what()));
            if (self) self->check_ = Check::Failed;
            co_return;
        }
    }
    // Nothing pending, or an invitation that is gone or withdrawn.
    check_ = Check::Left;
    clearInvitation();
    // The invitation is cleared before this wait, so it is no longer pending while the notice is
    // open. What follows the notice uses no member.
    co_await showAppNoticeDialog(WalletStrings::invalidLinkTitle(), WalletStrings::invalidLinkMessage(),
                                 WalletStrings::noticeOk());
    goTo(QStringLiteral("HomePage"));
}

QCoro::QmlTask WalletInvitationWidgetState::accept() { return runAccept(); }

// Gives true once the user has been taken to the wallet, also when they already belonged to it,
// and false when offline, when the check did not end in Ready or when joining failed.
QCoro::Task<bool> WalletInvitationWidgetState::runAccept() {
    if (!ensureOnline()) co_return false;
    QPointer<WalletInvitationWidgetState> self(this);
    // Never without the membership test: a press before the check ends waits for it.
    while (self && check_ == Check::Running) co_await delayMs(50);
    if (!self || check_ != Check::Ready || !checkedInvite_) co_return false;
    // Local copies, because the waits below can outlast the page and its members.
    const WalletInvitesRow invite = *checkedInvite_;
    const qint64 walletId = invite.walletId().value_or(0);
    const QString walletName = invite.walletName().value_or(QString());
    bool member = false;
    // With memberships in wallets 4 and 7, an invitation to 7 makes member true: nothing is
    // written and the already-member notice shows, but the wallet is still switched to.
    for (const WalletMembersRow& m : memberships_) member = member || m.walletId() == walletId;
    QString title = WalletStrings::alreadyMemberTitle();
    QString message = WalletStrings::alreadyMemberMessage();
    if (!member) {
        try {
            // The last argument is the number of memberships the start-up check found, 2 in the
            // example above.
            co_await RepositoryRegistry::instance().wallet().joinWallet(walletId, signedInUserId(),
                                                                        qint64(memberships_.size()));
        } catch (const std::exception& e) {
            // Nothing changes and the page stays, so the user can try again.
            logLine(kTag, QStringLiteral("joining failed: ") + QString::fromUtf8(e.what()));
            co_return false;
        }
        title = WalletStrings::joinedTitle();
        message = WalletStrings::joinedMessage(walletName);
    }
    co_await showAppNoticeDialog(title, message, WalletStrings::noticeOk());
    // Read after the notice, through self; if the page closed meanwhile this is false and the user
    // goes home.
    const bool onboarding = self && self->isOnboarding_;
    // Reached only after a successful join or an existing membership, so a failed join leaves the
    // invitation pending for another try.
    clearInvitation();
    co_await switchToWallet(walletId, walletName);
    if (!onboarding) {
        goTo(QStringLiteral("HomePage"));
        co_return true;
    }
    // A new user who joined a wallet skips making a first one of their own.
    QJsonObject done;
    done.insert(QStringLiteral("initial_setup"), true);
    try {
        co_await RepositoryRegistry::instance().profile().update(signedInUserId(), done);
    } catch (const std::exception& e) {
        // A failed write is only logged, and onboarding goes on.
        logLine(kTag, QStringLiteral("initial set-up not recorded: ") + QString::fromUtf8(e.what()));
    }
    goTo(QStringLiteral("OnBoardingDovraSettings1"));
    co_return true;
}

// Static and with the name taken by value, so neither the page nor the caller's string has to live
// through the query.
QCoro::Task<void> WalletInvitationWidgetState::switchToWallet(qint64 walletId, QString walletName) {
    WalletViewWithMembersRow view(QJsonObject{});
    try {
        const auto rows = co_await RepositoryRegistry::instance().wallet().queryWalletViewAsMember(walletId, signedInUserId());
        if (!rows.isEmpty()) view = rows.first();
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("joined wallet not read: ") + QString::fromUtf8(e.what()));
    }
    FFAppState& state = FFAppState::instance();
    // Has to be read before the current wallet changes, as the comparison below needs the currency
    // from before the switch.
    const QString previousCurrency = state.currency().code();
    if (view.data().isEmpty()) {
        // Unread: the wallet with the currency the selection had.
        CurrentWalletStruct current;
        current.id = walletId;
        current.name = walletName;
        current.currency = state.currency();
        state.setCurrentWallet(current);
    } else {
        makeCurrentWallet(WalletWithMembersRow(view.data()));
        walletName = view.name().value_or(walletName);
    }
    // In multiple-wallet mode, VND before and VND after adds the joined wallet to the selection;
    // VND before and USD after ends the mode and selects the joined wallet alone.
    const bool sameCurrency = state.currency().code() == previousCurrency;
    if (state.multipleWalletMode() && sameCurrency) {
        // The test prevents a duplicate when an existing member accepts an invitation to a wallet
        // already selected.
        if (!state.currentWalletIdList().contains(walletId)) state.addSelectedWallet(walletId, walletName);
    } else {
        // Totals across wallets need one currency: another one shows the joined wallet alone.
        state.setMultipleWalletMode(false);
        state.setSelectedWallets({walletId}, {walletName});
    }
    state.update();
}

// Writes nothing to the database; the invitation is only dropped from the app state.
void WalletInvitationWidgetState::decline() {
    clearInvitation();
    goTo(isOnboarding_ ? QStringLiteral("OnboardingCreateWallet1") : QStringLiteral("HomePage"));
}

QVariantMap WalletInvitationWidgetState::texts(const QString& languageCode, const QString& inviter,
                                               const QString& wallet) const {
    const FFLocalizations l = in(languageCode);
    const QString fallback = AppStrings::name(l);
    return {{QStringLiteral("inviterLine"), WalletStrings::inviterLine(inviter.isEmpty() ? fallback : inviter, l)},
            {QStringLiteral("walletName"), wallet.isEmpty() ? fallback : wallet}};
}
