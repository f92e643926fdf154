#pragma once

#include "component/onboarding/onboarding_text_step/onboarding_text_step_state.h"

// The name step: the name field, starting with the route's prefilledName, checked once
// the user has typed in it; Continue hands the name on as typed.
class OnBoarding1WidgetState : public OnboardingTextStepState {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit OnBoarding1WidgetState(QObject* parent = nullptr);
};
