#pragma once

#include "component/onboarding/onboarding_question/onboarding_question_state.h"

// The user's biggest money-management problem.
class OnBoarding4WidgetState : public OnboardingQuestionState {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit OnBoarding4WidgetState(QObject* parent = nullptr);
};
