#pragma once

#include <QJsonObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app_pages/goals/common/goal_form/goal_form_state.h"

// What the create and edit savings goal pages share beside a money goal's fields: the
// goal's type (one-off or recurring), the recurrence of a recurring goal in place of
// the target date, and the columns a save writes for the type. Each page adds its
// opening, its date picker's rules (today to 1 January 2050) and its write.
class SavingsGoalFormState : public GoalFormState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the savings goal pages' states")
    Q_PROPERTY(QString goalType READ goalType NOTIFY typeChanged)
    Q_PROPERTY(QString recurrence READ recurrence WRITE chooseRecurrence NOTIFY fieldsChanged)

public:
    SavingsGoalFormState(GoalFormPurpose purpose, QObject* parent)
        : GoalFormState(GoalKindId::Savings, purpose, parent) {}

    QString goalType() const { return goalType_; }
    bool isRecurring() const { return goalType_ == u"recurring"; }
    QString recurrence() const { return recurrence_; }
    void chooseRecurrence(const QString& recurrence);

    // A recurring goal writes its recurrence in place of the target date.
    QJsonObject goalColumns() const override;

signals:
    void typeChanged();

protected:
    QString logTag() const override { return QStringLiteral("[SavingsGoalForm]"); }
    QString titleRequiredKey() const override { return QStringLiteral("mooqbq50"); }
    void setGoalType(const QString& type);

    QString recurrence_;

private:
    QString goalType_ = QStringLiteral("one-off");
};
