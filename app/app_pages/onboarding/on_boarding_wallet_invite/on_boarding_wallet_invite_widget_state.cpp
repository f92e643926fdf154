/*
 * Keeps the user's choice whether to invite and acts on it at Continue: a refusal moves on at
 * once, an invitation opens the box with the name read so far. The profile read runs beside this
 * and touches only profileName_, so a slow or failed read does not hold the page up.
 */
#include "app_pages/onboarding/on_boarding_wallet_invite/on_boarding_wallet_invite_widget_state.h"

#include <QPointer>
#include <QUrl>

#include "auth/supabase_auth/signed_in_user.h"
#include "component/onboarding/legacy_step_exit/legacy_step_exit.h"
#include "component/onboarding/onboarding_invite_link/onboarding_invite_link_widget_state.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"

namespace {

const QString kTag = QStringLiteral("[OnBoardingWalletInvite]");
const QUrl kInviteLinkView(
    QStringLiteral("qrc:/qt/qml/Dovra/component/onboarding/onboarding_invite_link/OnboardingInviteLinkWidget.qml"));

}  // namespace

OnBoardingWalletInviteWidgetState::OnBoardingWalletInviteWidgetState(QObject* parent) : QObject(parent) {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("OnBoardingWalletInvite")}});
}

QVariantMap OnBoardingWalletInviteWidgetState::texts(const QString& languageCode) const {
    // The language comes in as an argument, so a QML binding that passes it is evaluated again
    // when it changes.
    const FFLocalizations l(FFLocalizations::createLocale(languageCode));
    return {{"title", l.getText(QStringLiteral("alslz1vm"))},
            {"bubble", l.getText(QStringLiteral("pupjqp5v"))},
            {"invite", l.getText(QStringLiteral("jju9fsqc"))},
            {"notNow", l.getText(QStringLiteral("sm5d87ce"))},
            {"continue", l.getText(QStringLiteral("b1qjll0v"))}};
}

void OnBoardingWalletInviteWidgetState::start() {
    if (started_) return;
    started_ = true;
    startTask(loadProfile(), kTag);
}

QCoro::Task<void> OnBoardingWalletInviteWidgetState::loadProfile() {
    QPointer<OnBoardingWalletInviteWidgetState> self(this);
    try {
        const QList<ProfileWithDovraPersonalityRow> rows =
            co_await RepositoryRegistry::instance().profile().queryWithPersonality(signedInUserId());
        // The page may be gone when the query returns, so self is tested before the member is
        // written; first() must not be called on an empty list.
        if (self && !rows.isEmpty()) self->profileName_ = rows.first().name();
    } catch (const std::exception& e) {
        // The invitation is then written without the user's name.
        logLine(kTag, QStringLiteral("profile read failed: ") + QString::fromUtf8(e.what()));
    }
}

void OnBoardingWalletInviteWidgetState::choose(bool invite) {
    // An unset choice equals neither true nor false, so a first tap on "not now" is stored and
    // signalled too.
    if (inviteChoice_ == invite) return;
    inviteChoice_ = invite;
    emit choiceChanged();
}

QCoro::QmlTask OnBoardingWalletInviteWidgetState::submit() { return continueOn(); }

QCoro::Task<void> OnBoardingWalletInviteWidgetState::continueOn() {
    // No choice yet is different from choosing not to invite. Without this test the next line
    // would read an empty optional.
    if (!inviteChoice_) co_return;
    if (!*inviteChoice_) {
        goOnToReminderStep();
        co_return;
    }
    logFirebaseEvent(QStringLiteral("onboarding_invite_others"));
    // Continue keeps its spinner while the box is open; closing it leaves the choice.
    co_await AppPresenter::instance().openView(kInviteLinkView, new OnboardingInviteLinkWidgetState(profileName_));
}
