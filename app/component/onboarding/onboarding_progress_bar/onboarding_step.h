#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The twenty steps of the first-run flow, in flow order. The order is the progress
// bar's: a step's zero-based position fills (position + 1) / 20 of it. QML reads them
// as OnboardingSteps.OnBoarding1, ...
namespace OnboardingSteps {
Q_NAMESPACE
QML_ELEMENT

enum class OnboardingStep {
    onBoarding1,
    onBoarding2,
    onBoarding3,
    onBoarding4,
    onBoarding5,
    onBoarding6,
    motivational1,
    createWallet1,
    createWallet2,
    createWallet3,
    dovraSettings1,
    dovraSettings2,
    addText,
    addOption,
    emailCapture,
    notification,
    widgetIntro,
    motivational2,
    testimonial,
    commitment,
};
Q_ENUM_NS(OnboardingStep)

}  // namespace OnboardingSteps

using OnboardingSteps::OnboardingStep;

inline constexpr int kOnboardingStepCount = 20;

// "OnboardingStep." followed by the member's name.
QString onboardingStepText(OnboardingStep step);
// The route of the page that shows the step ("OnBoarding1", ..., "OnboardingCommitment").
QString onboardingStepRoute(OnboardingStep step);
// The share of the progress bar the step fills: (position + 1) / 20.
double onboardingStepProgress(OnboardingStep step);

// The steps' shares and names for QML, which cannot name the lower-case members.
class OnboardingStepInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE static double progressOf(int step) { return onboardingStepProgress(OnboardingStep(step)); }
};
