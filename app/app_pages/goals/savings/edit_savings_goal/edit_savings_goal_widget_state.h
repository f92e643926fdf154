#pragma once

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "app_pages/goals/savings/savings_goal_form/savings_goal_form_state.h"

// The edit savings goal page: the stored goal's title, currency, amount and target
// date or recurrence; its type is shown, not changed. Save writes those columns back
// (unchanged ones as stored); "Delete savings" opens the delete dialog.
class EditSavingsGoalWidgetState : public SavingsGoalFormState {
    Q_OBJECT
    QML_ELEMENT
    // The route parameter: the goal's columns.
    Q_PROPERTY(QVariantMap savings READ storedGoalMap WRITE setSavings NOTIFY storedGoalChanged)
public:
    explicit EditSavingsGoalWidgetState(QObject* parent = nullptr);

    void setSavings(const QVariantMap& row);

    // After the first frame: the goal's currency into the app state, its amount, its
    // type, then (one-off) its target date.
    void start() override;

protected:
    QCoro::Task<bool> write() override;
};
