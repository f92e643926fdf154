#pragma once

#include "component/onboarding/onboarding_page/onboarding_page_state.h"
#include "component/onboarding/onboarding_text_answer/onboarding_text_answer.h"

// A step that asks for one text that must not be empty (a name): Continue hands it on,
// as typed, under its parameter name.
class OnboardingTextStepState : public OnboardingPageState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the text steps' states")
    Q_PROPERTY(OnboardingTextAnswer* answer READ answer CONSTANT)
public:
    // errorKey: the catalogue text shown for an empty answer.
    OnboardingTextStepState(OnboardingStep step, QString answerName, QString errorKey, QObject* parent = nullptr);

    OnboardingTextAnswer* answer() const { return answer_; }

    // Continue: true when the text passed and the next step was opened.
    Q_INVOKABLE bool submit();

private:
    QString answerName_;
    OnboardingTextAnswer* answer_;
};
