#pragma once

#include "component/onboarding/onboarding_question/onboarding_question_state.h"

// What the user wishes to achieve; "Other" passes the typed text, line breaks kept.
class OnBoarding5WidgetState : public OnboardingQuestionState {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit OnBoarding5WidgetState(QObject* parent = nullptr);
};
