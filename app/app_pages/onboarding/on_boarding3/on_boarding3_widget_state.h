#pragma once

#include "component/onboarding/onboarding_question/onboarding_question_state.h"

// The user's occupation.
class OnBoarding3WidgetState : public OnboardingQuestionState {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit OnBoarding3WidgetState(QObject* parent = nullptr);
};
