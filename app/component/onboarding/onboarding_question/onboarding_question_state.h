#pragma once

#include <QJsonObject>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "component/onboarding/onboarding_choice_list/onboarding_choice_list.h"
#include "component/onboarding/onboarding_page/onboarding_page_state.h"

// A question step of the flow: its answer cards, and Continue, which checks the "Other"
// field and hands the answer on under its parameter name with what the page received.
class OnboardingQuestionState : public OnboardingPageState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the question steps' states")
    Q_PROPERTY(OnboardingChoiceList* choices READ choices CONSTANT)
public:
    // The list is owned by the state.
    OnboardingQuestionState(OnboardingStep step, QString answerName, OnboardingChoiceList* choices,
                            QObject* parent = nullptr);

    OnboardingChoiceList* choices() const { return choices_; }

    // Continue: true when the answer passed and the next step was opened.
    Q_INVOKABLE bool submit();
    // Continue of a step that writes to the profile: the check, the write of
    // profileValues(), then the next step; presses while the write runs are ignored.
    // A failed write is shown and the answer stays.
    Q_INVOKABLE QCoro::QmlTask saveTask();
    QCoro::Task<void> save();

protected:
    // What the page received plus its own answer.
    OnboardingInputs inputsWithAnswer() const;
    // The profile columns the step writes, its answer checked; steps that save() say.
    virtual QJsonObject profileValues() const { return {}; }

private:
    QString answerName_;
    OnboardingChoiceList* choices_;
    bool saving_ = false;
};
