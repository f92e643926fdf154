/*
 * Sends the user to the reminder step through the onboarding flow's navigation helper, as a
 * replacing move, and returns quietly while there is no router.
 */
#include "component/onboarding/legacy_step_exit/legacy_step_exit.h"

#include "component/onboarding/onboarding_flow/onboarding_flow.h"
#include "kivo/nav/navigator_key.h"

void goOnToReminderStep() {
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return;
    OnboardingNavigation reminder;
    reminder.route = QStringLiteral("OnBoardingNotification");
    reminder.how = OnboardingNavigation::How::Replace;
    followOnboardingNavigation(*router, reminder);
}
