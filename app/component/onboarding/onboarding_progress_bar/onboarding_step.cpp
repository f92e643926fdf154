/*
 * Turns a step into its debug name, its route and its share of the progress bar. The route and the
 * share rest on the step's position in the enum, so reordering the steps changes both.
 */
#include "component/onboarding/onboarding_progress_bar/onboarding_step.h"

#include <QMetaEnum>
#include <array>

namespace {

// Indexed by the enum's value, so the entries must keep its order. A surplus entry does not
// compile, but a lacking one leaves a null pointer at the end.
constexpr std::array<const char*, kOnboardingStepCount> kRoutes{
    "OnBoarding1",
    "OnBoarding2",
    "OnBoarding3",
    "OnBoarding4",
    "OnBoarding5",
    "OnBoarding6",
    "OnBoardingMotivational1",
    "OnboardingCreateWallet1",
    "OnboardingCreateWallet2",
    "OnboardingCreateWallet3",
    "OnBoardingDovraSettings1",
    "OnBoardingDovraSettings2",
    "OnBoardingAddText",
    "OnBoardingAddOption",
    "OnBoardingEmailCapture",
    "OnBoardingNotification",
    "OnboardingWidgetIntro",
    "OnBoardingMotivational2",
    "OnBoardingTestimonial",
    "OnboardingCommitment",
};

}  // namespace

QString onboardingStepText(OnboardingStep step) {
    const QMetaEnum members = QMetaEnum::fromType<OnboardingStep>();
    return QStringLiteral("OnboardingStep.") + QString::fromLatin1(members.valueToKey(int(step)));
}

QString onboardingStepRoute(OnboardingStep step) { return QString::fromLatin1(kRoutes.at(std::size_t(step))); }

// The cast to double avoids integer division: emailCapture at position 14 gives 15 / 20 = 0.75.
double onboardingStepProgress(OnboardingStep step) { return double(int(step) + 1) / kOnboardingStepCount; }
