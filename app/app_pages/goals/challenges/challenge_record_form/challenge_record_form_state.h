#pragma once

#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include "app_pages/goals/common/goal_record/linked_goal_record_form_state.h"

// What the add and edit challenge record pages add to the linked goal record form: the
// viewer's member row as "challenge" (its savings row is what the records point at,
// its currency the challenge's), and a new saving's record and leg, both carrying the
// challenge. After a save the detail page reads the challenge again.
class ChallengeRecordFormState : public LinkedGoalRecordFormState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the challenge record pages' states")
    Q_PROPERTY(QVariantMap challenge READ goal WRITE setGoal NOTIFY fieldsChanged)

public:
    using LinkedGoalRecordFormState::LinkedGoalRecordFormState;

protected:
    qint64 goalId() const override;
    QCoro::Task<void> writeNewRecord(Values values) override;
};
