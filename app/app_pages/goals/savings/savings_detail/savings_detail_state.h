#pragma once

#include <QDateTime>
#include <QList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "app_pages/goals/common/goal_detail/goal_detail_state.h"
#include "backend/supabase/database/tables/savings_with_total.h"

// What the one-off and the recurring goal's detail pages share beyond every goal's
// detail page: saved, remaining and target with the target's label, the deposits by
// day, and the share card. Each page says which deposits it shows, what its opening
// does after the goal is read, and what it shares (GoalDetailState has the rest).
class SavingsDetailState : public GoalDetailState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the savings goal detail pages' states")
    Q_PROPERTY(QVariantMap savings READ savings WRITE setSavings NOTIFY goalChanged)

public:
    explicit SavingsDetailState(QObject* parent = nullptr);

    QVariantMap savings() const { return goalMap(); }
    void setSavings(const QVariantMap& row) { setGoalMap(row); }
    // ratio, percentText, achieved, savedText, remainingText, goalText, goalLabel.
    QVariantMap figures() const override;
    QVariantList rows() const override;

    void shareAchievement() override;

protected:
    // The catalogue key of the third figure's label.
    virtual const char* goalLabelKey() const = 0;
    // The amount and completion time the share card shows (none: left out).
    virtual double sharedAmount() const = 0;
    virtual std::optional<QDateTime> sharedCompletion() const = 0;

    QCoro::Task<std::optional<QJsonObject>> queryGoal(qint64 id) override;
    // Back from the edit page, the goal and its deposits are read again.
    QCoro::Task<void> whenBackFromEdit() override;

    SavingsWithTotalRow goal() const { return SavingsWithTotalRow(goalRow()); }
    double saved() const;
    double target() const;
    // The goal's symbol stands in front whatever the currency-after setting says.
    QString goalMoney(double amount) const;
    // Celebrates the goals reached by the last change, on this page only.
    QCoro::Task<void> celebrateReachedGoals();
};
