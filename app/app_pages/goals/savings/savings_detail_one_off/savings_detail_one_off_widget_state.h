#pragma once

#include <QtQml/qqmlregistration.h>

#include "app_pages/goals/savings/savings_detail/savings_detail_state.h"

// The page of one one-off goal: the shared detail page with the goal's dates and all
// its deposits. Once the goal is read again it brings the goal's completed flag in
// line with the deposits (for a target above 0) and hands over to the goal
// celebration.
class SavingsDetailOneOffWidgetState : public SavingsDetailState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList pills READ pills NOTIFY recordsChanged)

public:
    explicit SavingsDetailOneOffWidgetState(QObject* parent = nullptr) : SavingsDetailState(parent) {}

    QVariantList pills() const;
    std::optional<QDateTime> shownCompletion() const { return completedAt_; }

protected:
    QString screenName() const override { return QStringLiteral("SavingsDetailOneOff"); }
    const char* untitledKey() const override { return "savings_detail_one_off.untitled"; }
    const char* goalLabelKey() const override { return "savings_detail_one_off.goal"; }
    QCoro::Task<QList<QJsonObject>> queryRecords() override;
    QCoro::Task<void> whenGoalRead() override;
    double sharedAmount() const override { return goal().totalAmount().value_or(0); }
    std::optional<QDateTime> sharedCompletion() const override;

private:
    QCoro::Task<void> runCompletion();

    std::optional<QDateTime> completedAt_;
};
