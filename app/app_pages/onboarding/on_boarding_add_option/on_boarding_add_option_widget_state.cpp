/*
 * Runs the add-option step on top of OnboardingPageState. start() launches the removal of the
 * demonstration entries in the background, while submit() fetches one remote switch and hands it
 * to goOn(), which chooses the way on. The two don't depend on each other.
 */
#include "app_pages/onboarding/on_boarding_add_option/on_boarding_add_option_widget_state.h"

#include <QPointer>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/onboarding/onboarding_demo_entries/onboarding_demo_entries.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/util/async.h"
#include "platform/remote_config/remote_config_util.h"

namespace {

const QString kTag = QStringLiteral("[WaysToAdd]");

}  // namespace

OnBoardingAddOptionWidgetState::OnBoardingAddOptionWidgetState(QObject* parent)
    : OnboardingPageState(OnboardingStep::addOption, parent) {}

QVariantMap OnBoardingAddOptionWidgetState::texts(const QString& languageCode) const {
    const FFLocalizations l(FFLocalizations::createLocale(languageCode));
    return {{"title", l.getText(QStringLiteral("4feyhr8s"))},
            {"bubble", l.getText(QStringLiteral("cowkdno4"))},
            {"continue", l.getText(QStringLiteral("9p0jxeoi"))}};
}

void OnBoardingAddOptionWidgetState::start() {
    if (started_) return;
    // Set before the task starts, so a repeated call can't launch a second clean-up.
    started_ = true;
    // Not tied to the page: leaving it at once does not stop the deletes.
    startTask(cleanUp(), kTag);
}

QCoro::Task<void> OnBoardingAddOptionWidgetState::cleanUp() {
    co_await OnboardingDemoEntries::remove(FFAppState::instance().currentWalletId(), signedInUserId());
}

QCoro::QmlTask OnBoardingAddOptionWidgetState::submit() {
    return [](QPointer<OnBoardingAddOptionWidgetState> self) -> QCoro::Task<void> {
        // The switch is read only after this wait. The page may have gone by then, so self, copied
        // into the coroutine as a parameter, is tested before goOn().
        co_await remoteConfigReady(std::chrono::seconds(3));
        if (!self) co_return;
        OnboardingInputs inputs;
        inputs.emailCaptureOnboarding = getRemoteConfigBool(QStringLiteral("emailCaptureOnboarding"));
        self->goOn(inputs);
    }(this);
}
