#pragma once

#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "component/onboarding/onboarding_question/onboarding_question_state.h"

// What the user would cut back on first, and the one profile write of every answer of
// the questions. A failed write is shown; the page keeps its answers and stays.
class OnBoarding6WidgetState : public OnboardingQuestionState {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit OnBoarding6WidgetState(QObject* parent = nullptr);

    // Continue: the check, the write, then the next step.
    Q_INVOKABLE QCoro::QmlTask saveTask();
    QCoro::Task<void> save();

private:
    // While the write runs, further presses are ignored.
    bool saving_ = false;
};
