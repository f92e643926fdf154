#pragma once

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include "app_pages/goals/common/goal_record/linked_goal_record_form_state.h"

// What the add and edit debt record pages add to the linked goal record form: the
// debt as "debt", a repayment's record, its leg labelled with the debt's title and the
// amount cleared, and the add page's own currency question. After a save the page that
// opened the form reads the debt again, so its completion check runs on the new total.
class DebtRecordFormState : public LinkedGoalRecordFormState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the debt record pages' states")
    Q_PROPERTY(QVariantMap debt READ goal WRITE setGoal NOTIFY fieldsChanged)

public:
    using LinkedGoalRecordFormState::LinkedGoalRecordFormState;

protected:
    QString newRecordCurrencyMessage() const override;
    QCoro::Task<void> writeNewRecord(Values values) override;
};
