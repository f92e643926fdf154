#pragma once

#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "app_pages/goals/common/goal_delete/goal_delete_model.h"

// Asks before a savings goal, a debt or a loan is deleted, then deletes it with the
// transactions that belong to it or move money into or out of it, in one request.
class ConfirmDeleteSavingsDebtGoalModel : public GoalDeleteModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY rowChanged)
    // The goal, debt or loan row (its "id" and "title" are read).
    Q_PROPERTY(QVariantMap item READ row WRITE setRow NOTIFY rowChanged)
    Q_PROPERTY(QString question READ question NOTIFY rowChanged)
public:
    enum class Kind { Savings, Debt, Loan };
    Q_ENUM(Kind)

    explicit ConfirmDeleteSavingsDebtGoalModel(QObject* parent = nullptr);

    Kind kind() const { return kind_; }
    void setKind(Kind kind);
    QString question() const;

protected:
    bool hasTarget() const override;
    QCoro::Task<void> deleteTarget() override;
    // The loan pages tell why a delete failed.
    QString failedDeleteLead() const override;

private:
    Kind kind_ = Kind::Savings;
};
