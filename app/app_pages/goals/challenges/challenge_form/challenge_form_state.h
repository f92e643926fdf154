#pragma once

#include <QDateTime>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app_pages/goals/common/goal_form/goal_form_state.h"

// What the create and edit challenge pages share beside a money goal's fields: the
// end date's picker (tomorrow to 1 January 2050; a dismissal changes nothing), the
// days from now to the picked end, the end date's check, and the columns a save
// writes. Each page adds its opening and its write.
class ChallengeFormState : public GoalFormState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the challenge pages' states")
    // "42 days to Mar 5, 2026" once an end date is set; empty before.
    Q_PROPERTY(QString daysLine READ daysLine NOTIFY fieldsChanged)
    Q_PROPERTY(QString dateError READ dateError NOTIFY errorsChanged)
    Q_PROPERTY(QDateTime firstPickableDate READ firstPickableDate CONSTANT)
    Q_PROPERTY(QDateTime lastPickableDate READ lastPickableDate CONSTANT)

public:
    ChallengeFormState(GoalFormPurpose purpose, QObject* parent);

    QString daysLine() const;
    QString dateError() const { return dateError_; }
    // Tomorrow: a challenge ending today would be over at once.
    QDateTime firstPickableDate() const;
    QDateTime lastPickableDate() const { return QDateTime(QDate(2050, 1, 1), QTime(0, 0)); }

protected:
    QString logTag() const override { return QStringLiteral("[ChallengeForm]"); }
    std::optional<QDateTime> dateAfterCancel() const override { return selectedTargetDate(); }
    bool validateMore() override;
    // Whether the end date is set for a save (by a pick, or as the challenge has it).
    virtual bool hasEndDate() const = 0;

private:
    QString dateError_;
};
