#pragma once

#include <QtQml/qqmlregistration.h>

#include "app_pages/goals/savings/savings_detail/savings_detail_state.h"

// The page of one recurring goal: the shared detail page for one period at a time,
// the one starting at the app state's savings period start (set by the page that
// opens this one), with a navigator to the periods before and after, the period's
// figures against the goal's target per period, and the goal's total over all time.
// Months start on the profile's month start (day 1 until it is read).
class SavingsDetailRecurringWidgetState : public SavingsDetailState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString chipText READ chipText NOTIFY goalChanged)
    Q_PROPERTY(QString periodName READ periodName NOTIFY periodChanged)
    // "this period" under the ring for the period that holds today, else "period".
    Q_PROPERTY(QString periodCaption READ periodCaption NOTIFY periodChanged)
    Q_PROPERTY(QString allTimeText READ allTimeText NOTIFY goalChanged)

public:
    explicit SavingsDetailRecurringWidgetState(QObject* parent = nullptr);

    QString chipText() const;
    QString periodName() const;
    QString periodCaption() const;
    QString allTimeText() const;
    QDateTime periodStart() const;
    bool isCurrentPeriod() const;

    Q_INVOKABLE void prevPeriod() { stepPeriod(-1); }
    Q_INVOKABLE void nextPeriod() { stepPeriod(1); }

signals:
    void periodChanged();

protected:
    QString screenName() const override { return QStringLiteral("SavingsDetailRecurring"); }
    const char* untitledKey() const override { return "savings_detail_recurring.title"; }
    const char* goalLabelKey() const override { return isWeekly() ? "savings_detail_recurring.weekly_goal" : "savings_detail_recurring.monthly_goal"; }
    QCoro::Task<QList<QJsonObject>> queryRecords() override;
    QCoro::Task<void> whenGoalRead() override;
    // The period's saved amount, not the total; the goal's own completion time.
    double sharedAmount() const override { return saved(); }
    std::optional<QDateTime> sharedCompletion() const override { return goal().completedAt(); }

private:
    bool isWeekly() const;
    QDateTime periodEnd() const;
    void stepPeriod(int steps);
    QCoro::Task<bool> loadMonthStart();

    std::optional<int> monthStart_;
};
