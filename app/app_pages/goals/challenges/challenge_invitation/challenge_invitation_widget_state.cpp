/*
 * Carries an invitation from its link to a membership. pageShown stores the id in FFAppState,
 * runCheck reads it back and settles check_, and runAccept joins only when that check ended in
 * Ready. The stored id and pending flag outlive this object, while invitation_ and check_ belong
 * to one showing of the page. The coroutines can outlast the page, so they test a QPointer before
 * they touch members after a wait.
 */
#include "app_pages/goals/challenges/challenge_invitation/challenge_invitation_widget_state.h"

#include <QPointer>
#include <QTimer>

#include "app_pages/wallet/wallet_invitation/invite_link_wait.h"
#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/serialization_util.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/app_strings.h"
#include "app_pages/goals/challenges/challenge_invitation_strings.h"
#include "l10n/wallet_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/repository_registry.h"
#include "services/connectivity/connectivity_service.h"

namespace {

const QString kTag = QStringLiteral("[ChallengeInvitation]");

// Without a current router the move is dropped silently.
void goTo(const QString& route, const AppRouter::Query& query = {}) {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->goNamed(route, query);
}

}  // namespace

void ChallengeInvitationWidgetState::setChallengeId(const QString& id) {
    challengeId_ = id;
    emit routeChanged();
}

// One signal serves loading, the inviter and the title, so invitation_ has to be set before the
// call that moves to Ready.
void ChallengeInvitationWidgetState::setCheck(Check check) {
    check_ = check;
    emit invitationChanged();
}

void ChallengeInvitationWidgetState::pageShown() {
    // A second call must not log the view again or start another check.
    if (shown_) return;
    shown_ = true;
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("ChallengeInvitation")}});
    // An empty id leaves the app state as it is, so an invitation stored earlier can still be
    // found by runCheck.
    if (!challengeId_.isEmpty()) {
        FFAppState& state = FFAppState::instance();
        state.setChallengeInviteId(challengeId_);
        state.setChallengeInvitePending(true);
    }
    // After the page is in place: the check may replace the stack at once (signed out),
    // which the stack view refuses while it is still pushing this page.
    QTimer::singleShot(0, this, [this] { startTask(runCheck(), kTag); });
}

// Flag and id go together, because runCheck takes an invitation only when it is pending and has an
// id.
void ChallengeInvitationWidgetState::clearInvitation() {
    FFAppState& state = FFAppState::instance();
    state.setChallengeInvitePending(false);
    state.setChallengeInviteId(QString());
}

QCoro::Task<void> ChallengeInvitationWidgetState::runCheck() {
    QPointer<ChallengeInvitationWidgetState> self(this);
    if (signedInUserId().isEmpty()) {
        // The invitation stays pending; the home page opens this page again after sign-in.
        setCheck(Check::Left);
        goTo(QStringLiteral("Welcome"));
        co_return;
    }
    const bool pending = co_await waitForDeepLink();
    if (!self) co_return;
    // Read from the app state after the wait, not from challengeId_, which is empty when the page
    // was opened without an id.
    const QString id = FFAppState::instance().challengeInviteId();
    if (pending && !id.isEmpty()) {
        try {
            std::optional<GoalRepository::Invitation> found =
                co_await RepositoryRegistry::instance().goals().queryChallengeInvitation(id);
            if (!self) co_return;
            // An empty result means the challenge was not found; it falls through to the
            // invalid-link notice below.
            if (found) {
                invitation_ = found;
                setCheck(Check::Ready);
                co_return;
            }
        } catch (const std::exception& e) {
            // The page stays; Accept then writes nothing.
            logLine(kTag, QStringLiteral("invitation check failed: ") + QString::fromUtf8(e.what()));
            // Unlike the invalid link, a failed read does not clear the stored invitation. The log
            // line above uses no member, so it may come before this test.
            if (self) self->setCheck(Check::Failed);
            co_return;
        }
    }
    // Nothing pending, or a challenge that is gone.
    setCheck(Check::Left);
    // Cleared before the dialog, so the invitation is gone even if the notice is never answered.
    // What follows uses no member, so self needs no test after the wait.
    clearInvitation();
    co_await showAppNoticeDialog(ChallengeInvitationStrings::invalidLinkTitle(),
                                 ChallengeInvitationStrings::invalidLinkMessage(), WalletStrings::noticeOk());
    goTo(QStringLiteral("HomePage"));
}

QCoro::QmlTask ChallengeInvitationWidgetState::accept() { return runAccept(); }

QCoro::Task<bool> ChallengeInvitationWidgetState::runAccept() {
    if (!ensureOnline()) co_return false;
    QPointer<ChallengeInvitationWidgetState> self(this);
    // Never before the check: a press while it runs waits for it.
    while (self && check_ == Check::Running) co_await delayMs(50);
    // Ends here for Failed, for Left and for a page that went away during the wait; self is tested
    // first, before any member is read.
    if (!self || check_ != Check::Ready || !invitation_) co_return false;
    std::optional<GoalRepository::Joined> joined;
    try {
        joined = co_await RepositoryRegistry::instance().goals().joinChallenge(invitation_->challengeId);
    } catch (const std::exception& e) {
        // Nothing changed; the page stays for another try.
        logLine(kTag, QStringLiteral("joining failed: ") + QString::fromUtf8(e.what()));
        co_return false;
    }
    // From here on only the local result and static or free functions are used, so the page may go
    // while a notice is open. An existing member gets another notice but the same way on to the
    // challenge.
    if (joined->alreadyMember) {
        co_await showAppNoticeDialog(ChallengeInvitationStrings::alreadyMemberTitle(),
                                     ChallengeInvitationStrings::alreadyMemberMessage(), WalletStrings::noticeOk());
    } else {
        co_await showAppNoticeDialog(ChallengeInvitationStrings::joinedTitle(), ChallengeInvitationStrings::joinedMessage(),
                                     WalletStrings::noticeOk());
    }
    // Reached only after the join succeeded; a failed one returns above and leaves the invitation
    // stored.
    clearInvitation();
    // A row that cannot be serialized is sent as an empty parameter.
    goTo(QStringLiteral("ChallengeDetail"),
         {{QStringLiteral("challenge"), serializeParam(joined->row, ParamType::SupabaseRow).value_or(QString())}});
    co_return true;
}

void ChallengeInvitationWidgetState::decline() {
    clearInvitation();
    goTo(QStringLiteral("HomePage"));
}

QVariantMap ChallengeInvitationWidgetState::texts(const QString& languageCode, const QString& inviter,
                                                  const QString& title) const {
    // Built from the argument, not from the current language. With "id", an empty inviter and the
    // title "Race", the line has the Indonesian fallback name and the title stays "Race".
    const FFLocalizations l(FFLocalizations::createLocale(languageCode));
    return {{QStringLiteral("inviterLine"),
             ChallengeInvitationStrings::inviterLine(inviter.isEmpty() ? AppStrings::name(l) : inviter, l)},
            {QStringLiteral("challengeTitle"), title.isEmpty() ? AppStrings::title(l) : title}};
}
