#pragma once

#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "component/onboarding/onboarding_question/onboarding_question_state.h"

// What the user would cut back on first, and the one profile write of every answer of
// the questions. A failed write is shown; the page keeps its answers and stays.
class OnBoarding6WidgetState : public OnboardingQuestionState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
public:
    explicit OnBoarding6WidgetState(QObject* parent = nullptr);

    bool saving() const { return saving_; }

    // Continue: the check, the write, then the next step.
    Q_INVOKABLE QCoro::QmlTask saveTask();
    QCoro::Task<void> save();

signals:
    void savingChanged();

private:
    void setSaving(bool on);

    bool saving_ = false;
};
