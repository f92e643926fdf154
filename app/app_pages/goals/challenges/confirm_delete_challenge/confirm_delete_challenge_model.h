#pragma once

#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "app_pages/goals/common/goal_delete/goal_delete_model.h"

// Asks before a challenge is deleted for all its members, then deletes it (the backend
// takes the members, their savings rows and every transaction of it along).
class ConfirmDeleteChallengeModel : public GoalDeleteModel {
    Q_OBJECT
    QML_ELEMENT
    // The user's row of the challenge (its "challenge_id" and "challenge_title" are read).
    Q_PROPERTY(QVariantMap challenge READ row WRITE setRow NOTIFY rowChanged)
    Q_PROPERTY(QString question READ question NOTIFY rowChanged)
public:
    explicit ConfirmDeleteChallengeModel(QObject* parent = nullptr);

    void setChallenge(const QVariantMap& row) { setRow(row); }
    QString question() const;

protected:
    bool hasTarget() const override;
    QCoro::Task<void> deleteTarget() override;
};
