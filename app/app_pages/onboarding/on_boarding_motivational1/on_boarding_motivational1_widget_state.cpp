/*
 * Names the page's step to the base class and, on submit, passes on the app state's pending-invite
 * flag as it stands then.
 */
#include "app_pages/onboarding/on_boarding_motivational1/on_boarding_motivational1_widget_state.h"

#include "app_state.h"

OnBoardingMotivational1WidgetState::OnBoardingMotivational1WidgetState(QObject* parent)
    : OnboardingPageState(OnboardingStep::motivational1, parent) {}

bool OnBoardingMotivational1WidgetState::submit() {
    OnboardingInputs inputs;
    inputs.walletInvitePending = FFAppState::instance().walletInvitePending();
    return goOn(inputs);
}
