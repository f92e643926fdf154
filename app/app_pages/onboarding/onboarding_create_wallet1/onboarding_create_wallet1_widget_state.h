#pragma once

#include "component/onboarding/onboarding_text_step/onboarding_text_step_state.h"

// The first wallet's name: empty at first, checked once the user has typed in it;
// Continue hands it on as typed. The step cannot be left backwards.
class OnboardingCreateWallet1WidgetState : public OnboardingTextStepState {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit OnboardingCreateWallet1WidgetState(QObject* parent = nullptr);
};
