/*
 * Checks the step's single text on Continue and, if it passes, opens the next step with inputs
 * that hold this answer alone; a refused text leaves the page open.
 */
#include "component/onboarding/onboarding_text_step/onboarding_text_step_state.h"

OnboardingTextStepState::OnboardingTextStepState(OnboardingStep step, QString answerName, QString errorKey,
                                                 QObject* parent)
    : OnboardingPageState(step, parent),
      answerName_(std::move(answerName)),
      answer_(new OnboardingTextAnswer(std::move(errorKey), this)) {}

bool OnboardingTextStepState::submit() {
    if (!answer_->validate()) return false;
    OnboardingInputs inputs;
    inputs.answers.insert(answerName_, answer_->text());
    return goOn(inputs);
}
