#pragma once

#include "component/onboarding/onboarding_page/onboarding_page_state.h"

// The savings comparison after the questions. Continue takes a user with a pending
// wallet invitation to it, everyone else to the first wallet.
class OnBoardingMotivational1WidgetState : public OnboardingPageState {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit OnBoardingMotivational1WidgetState(QObject* parent = nullptr);

    Q_INVOKABLE bool submit();
};
