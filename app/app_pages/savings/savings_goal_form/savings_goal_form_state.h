#pragma once

#include <QJsonObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "component/common/goal_form/goal_form_state.h"

// What the create and edit savings goal pages share beside a money goal's fields: the
// goal's type (one-off or recurring), the recurrence of a recurring goal in place of
// the target date, and the columns a save writes for the type. Each page adds its
// opening, its date picker's rules and its write.
class SavingsGoalFormState : public GoalFormState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the savings goal pages' states")
    Q_PROPERTY(QString goalType READ goalType NOTIFY typeChanged)
    Q_PROPERTY(QString recurrence READ recurrence WRITE chooseRecurrence NOTIFY fieldsChanged)

public:
    using GoalFormState::GoalFormState;

    QString goalType() const { return goalType_; }
    bool isRecurring() const { return goalType_ == u"recurring"; }
    QString recurrence() const { return recurrence_; }
    void chooseRecurrence(const QString& recurrence);

    // The columns a save writes: title, amount and currency, then the target date of
    // a one-off goal or the recurrence of a recurring one.
    QJsonObject goalColumns() const;

signals:
    void typeChanged();

protected:
    QString logTag() const override { return QStringLiteral("[SavingsGoalForm]"); }
    QString emptyTitleText() const override;
    QString amountNeededText() const override;
    void setGoalType(const QString& type);

    QString recurrence_;

private:
    QString goalType_ = QStringLiteral("one-off");
};
