#pragma once

#include <QtQml/qqmlregistration.h>

#include "app_pages/goals/common/goal_list/goal_list_state.h"

// The debt list: the user's debts newest first, one card each. Cleared debts
// (isDebtCleared) can be hidden; cards can be selected by long press and deleted
// together with their repayments and wallet legs (GoalListState has the rest).
class DebtWidgetState : public GoalListState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList cards READ cards NOTIFY listChanged)

public:
    explicit DebtWidgetState(QObject* parent = nullptr);

    QVariantList cards() const { return cards_; }

protected:
    QCoro::Task<QList<QJsonObject>> queryGoals() override;
    QCoro::Task<void> deleteGoals(QStringList ids) override;
    void buildCards() override;

private:
    QVariantList cards_;
};
