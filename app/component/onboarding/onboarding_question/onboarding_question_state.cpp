/*
 * Adds this step's answer to those the page received and opens the next step, at once through
 * submit() or, through save(), after a profile write has succeeded.
 */
#include "component/onboarding/onboarding_question/onboarding_question_state.h"

#include <QPointer>

#include "component/onboarding/onboarding_profile_write/onboarding_profile_write.h"

OnboardingQuestionState::OnboardingQuestionState(OnboardingStep step, QString answerName, OnboardingChoiceList* choices,
                                                 QObject* parent)
    : OnboardingPageState(step, parent), answerName_(std::move(answerName)), choices_(choices) {
    // Qt's parent ownership deletes the list with the state, so it must not be null or owned
    // elsewhere.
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

QCoro::QmlTask OnboardingQuestionState::saveTask() { return save(); }

QCoro::Task<void> OnboardingQuestionState::save() {
    if (saving_ || !choices_->validate()) co_return;
    // Copied before the wait, so a choice changed during the write does not alter what is handed
    // on.
    const OnboardingInputs inputs = inputsWithAnswer();
    saving_ = true;
    QPointer<OnboardingQuestionState> self(this);
    const bool written = co_await writeProfileAnswers(profileValues());
    // The state may be destroyed during the write; its members must not be touched then.
    if (!self) co_return;
    saving_ = false;
    if (written) goOn(inputs);
}
