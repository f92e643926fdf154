#pragma once

#include <QDateTime>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "app_pages/goals/common/goal_detail/goal_detail_state.h"

// The page of one debt: paid, remaining and total with the progress ring, the banner
// once cleared (isDebtCleared), the debt's dates, and its repayments by day. Once the
// debt is read again it stores whether it is cleared when that changed (the moment it
// was first found cleared kept) and hands over to the goal celebration
// (GoalDetailState has the rest).
class DebtDetailWidgetState : public GoalDetailState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap debt READ debt WRITE setDebt NOTIFY goalChanged)
    Q_PROPERTY(QVariantList pills READ pills NOTIFY recordsChanged)

public:
    explicit DebtDetailWidgetState(QObject* parent = nullptr);

    QVariantMap debt() const { return goalMap(); }
    void setDebt(const QVariantMap& row) { setGoalMap(row); }
    QVariantMap figures() const override;
    QVariantList pills() const;
    QVariantList rows() const override;
    bool cleared() const;
    std::optional<QDateTime> clearedAt() const { return clearedAt_; }

    // Only a cleared debt has a win to share.
    void shareAchievement() override;

protected:
    QString screenName() const override { return QStringLiteral("DebtDetail"); }
    const char* untitledKey() const override { return "debt_detail.debt"; }
    QCoro::Task<std::optional<QJsonObject>> queryGoal(qint64 id) override;
    QCoro::Task<QList<QJsonObject>> queryRecords() override;
    QCoro::Task<void> whenGoalRead() override;

private:
    double paid() const;
    double owed() const;
    QCoro::Task<void> runCompletion();

    std::optional<QDateTime> clearedAt_;
};
