#pragma once

#include "component/onboarding/onboarding_question/onboarding_question_state.h"

// The language the assistant answers in: ten languages, each stored as it is written,
// or "Other" with the user's own text; Continue (save()) writes it with the personality
// chosen on the step before to the profile. A failed write is shown; the page keeps
// its answer and stays.
class OnBoardingDovraSettings2WidgetState : public OnboardingQuestionState {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit OnBoardingDovraSettings2WidgetState(QObject* parent = nullptr);

protected:
    QJsonObject profileValues() const override;
};
