#pragma once

#include <QDateTime>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

#include "app_pages/goals/common/goal_record/linked_goal_record_form_state.h"

// What the add and edit savings record pages add to the linked goal record form: the
// goal as "savings", a deposit's record and leg labels, a withdrawal that keeps its
// sign, and after a save the goal's detail page (a recurring goal's on the period of
// the record's date, by the profile's month start).
class SavingsRecordFormState : public LinkedGoalRecordFormState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the savings record pages' states")
    Q_PROPERTY(QVariantMap savings READ goal WRITE setGoal NOTIFY fieldsChanged)

public:
    using LinkedGoalRecordFormState::LinkedGoalRecordFormState;

protected:
    // The profile's month start, read once the page opened (day 1 while unknown).
    void opened() override;
    QCoro::Task<void> writeNewRecord(Values values) override;
    double signedAmount(double typed) const override;
    QCoro::Task<void> goToDetail(QDateTime recordDate) override;

private:
    QCoro::Task<void> loadMonthStart();

    std::optional<int> monthStart_;
};
