/*
 * Obtains the wallet invitation for the onboarding box and offers its link for copying and
 * sharing. start and retry both run createInvite, which moves the box between creating, failed and
 * having a link, and announces each change through the one signal inviteChanged. The outcome is
 * kept in link_ or failure_, and errorText turns the kept exception into words only when asked, so
 * the text follows the language passed in.
 */
#include "component/onboarding/onboarding_invite_link/onboarding_invite_link_widget_state.h"

#include <QPointer>

#include "component/common/failed_write/failed_write.h"
#include "component/onboarding/legacy_step_exit/legacy_step_exit.h"
#include "component/wallet/wallet_invite_link/current_wallet_invite.h"
#include "component/wallet/wallet_invite_link/invite_link_actions.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/presenter/view_dialog_request.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/onboarding_invite_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "platform/deep_links/attribution_invite_link.h"

namespace {

const QString kTag = QStringLiteral("[OnboardingInvite]");

}  // namespace

OnboardingInviteLinkWidgetState::OnboardingInviteLinkWidgetState(std::optional<QString> userName, QObject* parent)
    : QObject(parent), userName_(std::move(userName)) {}

QVariantMap OnboardingInviteLinkWidgetState::texts(const QString& languageCode) const {
    const FFLocalizations l(FFLocalizations::createLocale(languageCode));
    return {{"title", l.getText(QStringLiteral("dp5oceh1"))},
            {"explanation", l.getText(QStringLiteral("lb7t7b4n"))},
            {"continue", l.getText(QStringLiteral("is7umehj"))},
            {"retry", l.getText(QStringLiteral("common.retry"))}};
}

QString OnboardingInviteLinkWidgetState::errorText(const QString& languageCode) const {
    if (!failure_) return {};
    const FFLocalizations l(FFLocalizations::createLocale(languageCode));
    try {
        // Throwing the stored exception again is the only way to read it as a std::exception,
        // whose details failedWriteReason needs for the second half of the sentence.
        std::rethrow_exception(failure_);
    } catch (const std::exception& e) {
        return OnboardingInviteStrings::linkFailedLead(l) + QLatin1Char(' ') + failedWriteReason(e, l);
    } catch (...) {
    }
    return {};
}

void OnboardingInviteLinkWidgetState::start() {
    // Set before the task starts and never reset, so a second call cannot begin another creation;
    // further tries go through retry.
    if (started_) return;
    started_ = true;
    startTask(createInvite(), kTag);
}

void OnboardingInviteLinkWidgetState::retry() {
    if (creating_ || !link_.isEmpty()) return;
    startTask(createInvite(), kTag);
}

QCoro::Task<void> OnboardingInviteLinkWidgetState::createInvite() {
    creating_ = true;
    // Clearing the old failure before the signal makes failed false during a retry, so the view
    // sees creating instead of the earlier error.
    failure_ = nullptr;
    emit inviteChanged();
    // The object may be destroyed while the invitation is awaited, so members are touched after
    // the wait only once this pointer is found still set.
    QPointer<OnboardingInviteLinkWidgetState> self(this);
    try {
        const WalletInvitesRow invite = co_await ownCurrentWalletInvite(userName_.value_or(QString()));
        if (!self) co_return;
        inviteId_ = invite.id();
        link_ = AttributionInviteLink::forInvite(inviteId_);
    } catch (const std::exception& e) {
        // Logged before the check on self, as the line uses no member and the failure is worth
        // recording even when the box is gone.
        logLine(kTag, QStringLiteral("invitation failed: ") + QString::fromUtf8(e.what()));
        if (!self) co_return;
        failure_ = std::current_exception();
    }
    // Reached after success and failure alike; the result is already stored, so one signal shows
    // the end of the try together with its link or error.
    creating_ = false;
    emit inviteChanged();
}

void OnboardingInviteLinkWidgetState::copyLink() {
    if (!link_.isEmpty()) copyInviteLink(link_);
}

void OnboardingInviteLinkWidgetState::shareLink(const QRectF& anchor) {
    // The event counts the tap itself, so it is logged even while there is no link to share.
    logFirebaseEvent(QStringLiteral("onboarding_share_link"));
    if (!link_.isEmpty()) shareInviteLink(link_, anchor);
}

void OnboardingInviteLinkWidgetState::continueOn() {
    // The page change leaves no sheet over the reminder step.
    ViewDialogRequest::finishFor(this);
    goOnToReminderStep();
}
