#pragma once

#include <QDateTime>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include "app_pages/goals/common/goal_record/goal_record_form_state.h"

// What the add and edit challenge record pages add to the goal record form: the
// viewer's member row as "challenge" (its savings row is what the records point at,
// its currency the challenge's), and after a save the way back to the detail page,
// which reads the challenge again.
class ChallengeRecordFormState : public GoalRecordFormState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the challenge record pages' states")
    Q_PROPERTY(QVariantMap challenge READ goal WRITE setGoal NOTIFY fieldsChanged)

public:
    explicit ChallengeRecordFormState(QObject* parent = nullptr);

protected:
    qint64 goalId() const override;
    QString challengeId() const;
    QCoro::Task<void> goToDetail(QDateTime recordDate) override;
};
