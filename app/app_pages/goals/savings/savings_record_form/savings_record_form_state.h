#pragma once

#include <QDateTime>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

#include "app_pages/goals/common/goal_record/goal_record_form_state.h"

// What the add and edit savings record pages add to the goal record form: the goal as
// "savings", and after a save the goal's detail page (a recurring goal's on the
// period of the record's date, by the profile's month start).
class SavingsRecordFormState : public GoalRecordFormState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the savings record pages' states")
    Q_PROPERTY(QVariantMap savings READ goal WRITE setGoal NOTIFY fieldsChanged)

public:
    explicit SavingsRecordFormState(QObject* parent = nullptr);

protected:
    QCoro::Task<void> goToDetail(QDateTime recordDate) override;
    // The profile's month start, read once the page opened (day 1 while unknown).
    QCoro::Task<void> loadMonthStart();

private:
    std::optional<int> monthStart_;
};
