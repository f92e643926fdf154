#pragma once

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "app_pages/goals/savings/savings_goal_form/savings_goal_form_state.h"
#include "backend/supabase/database/tables/savings_with_total.h"

// The edit savings goal page: the stored goal's title, currency, amount and target
// date or recurrence; its type is shown, not changed. Save writes those columns back
// (unchanged ones as stored); "Delete savings" opens the delete dialog.
class EditSavingsGoalWidgetState : public SavingsGoalFormState {
    Q_OBJECT
    QML_ELEMENT
    // The route parameter: the goal's columns.
    Q_PROPERTY(QVariantMap savings READ savings WRITE setSavings NOTIFY goalChanged)
public:
    explicit EditSavingsGoalWidgetState(QObject* parent = nullptr);

    QVariantMap savings() const { return goal_.data().toVariantMap(); }
    void setSavings(const QVariantMap& row);
    QDateTime pickerInitialDate() const override;

    // After the first frame: the goal's currency into the app state, its amount, its
    // type, then (one-off) its target date.
    Q_INVOKABLE void start();

signals:
    void goalChanged();

protected:
    QCoro::Task<bool> write() override;
    std::optional<QDateTime> fallbackTargetDate() const override { return goal_.achieveDate(); }
    std::optional<QDateTime> dateAfterCancel() const override { return goal_.achieveDate(); }

private:
    SavingsWithTotalRow goal_{QJsonObject()};
};
