#include "app_pages/onboarding/on_boarding1/on_boarding1_widget_state.h"

// "Field should not be empty."
OnBoarding1WidgetState::OnBoarding1WidgetState(QObject* parent)
    : OnboardingTextStepState(OnboardingStep::onBoarding1, QStringLiteral("profileName"), QStringLiteral("9nk47pey"),
                              parent) {
    connect(this, &OnboardingPageState::parametersChanged, this,
            [this] { answer()->preset(received(QStringLiteral("prefilledName")).value_or(QString())); });
}
