#pragma once

#include <QtQml/qqmlregistration.h>

#include "app_pages/goals/savings/savings_goal_form/savings_goal_form_state.h"

// The create savings goal page: a one-off goal (target date, today while none is
// picked) or a recurring one (weekly or monthly, monthly at first), chosen with the
// type toggle; every value entered stays across a switch. Save writes one row of
// the goal's own columns.
class CreateSavingsGoalWidgetState : public SavingsGoalFormState {
    Q_OBJECT
    QML_ELEMENT
    // The route parameter: "recurring" opens on a recurring goal, anything else on one-off.
    Q_PROPERTY(QString initialType READ initialType WRITE setInitialType NOTIFY typeChanged)
public:
    explicit CreateSavingsGoalWidgetState(QObject* parent = nullptr);

    QString initialType() const { return initialType_; }
    void setInitialType(const QString& type);
    QDateTime pickerInitialDate() const override;

    // After the first frame.
    Q_INVOKABLE void start();
    // The type toggle: "one-off" or "recurring".
    Q_INVOKABLE void tapType(const QString& type);

protected:
    QCoro::Task<bool> write() override;
    std::optional<QDateTime> fallbackTargetDate() const override;
    std::optional<QDateTime> dateAfterCancel() const override { return fallbackTargetDate(); }

private:
    QString initialType_;
};
