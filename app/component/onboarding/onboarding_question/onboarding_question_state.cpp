#include "component/onboarding/onboarding_question/onboarding_question_state.h"

OnboardingQuestionState::OnboardingQuestionState(OnboardingStep step, QString answerName, OnboardingChoiceList* choices,
                                                 QObject* parent)
    : OnboardingPageState(step, parent), answerName_(std::move(answerName)), choices_(choices) {
    choices_->setParent(this);
}

bool OnboardingQuestionState::submit() {
    if (!choices_->validate()) return false;
    return goOn(inputsWithAnswer());
}

OnboardingInputs OnboardingQuestionState::inputsWithAnswer() const {
    OnboardingInputs inputs = receivedAnswers();
    inputs.answers.insert(answerName_, choices_->answer());
    return inputs;
}
