#pragma once

#include <QDateTime>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include "app_pages/goals/common/goal_record/goal_record_form_state.h"

// What the add and edit debt record pages add to the goal record form: the debt as
// "debt", and after a save the debt read again on a new detail page in place of the
// stack, so its completion check runs on the new total.
class DebtRecordFormState : public GoalRecordFormState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the debt record pages' states")
    Q_PROPERTY(QVariantMap debt READ goal WRITE setGoal NOTIFY fieldsChanged)

public:
    explicit DebtRecordFormState(QObject* parent = nullptr);

protected:
    QCoro::Task<void> goToDetail(QDateTime recordDate) override;
};
