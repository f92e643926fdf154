#pragma once

#include "component/onboarding/onboarding_question/onboarding_question_state.h"

// What the user would cut back on first, and the one profile write of every answer of
// the questions (Continue is save()). A failed write is shown; the page keeps its
// answers and stays.
class OnBoarding6WidgetState : public OnboardingQuestionState {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit OnBoarding6WidgetState(QObject* parent = nullptr);

protected:
    QJsonObject profileValues() const override;
};
