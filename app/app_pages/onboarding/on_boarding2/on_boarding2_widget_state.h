#pragma once

#include "component/onboarding/onboarding_question/onboarding_question_state.h"

// How the user heard of the app; "Other" passes the typed text. A sign-up that entered
// the flow is reported here, once.
class OnBoarding2WidgetState : public OnboardingQuestionState {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit OnBoarding2WidgetState(QObject* parent = nullptr);
};
