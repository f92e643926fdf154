#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

#include "app_pages/goals/common/goal_detail/goal_detail_state.h"
#include "kivo/util/async.h"
#include "backend/supabase/database/tables/loan_with_total.h"

// The page of one loan: its name, direction chip, ring and three figures, its date
// pills and its repayments by day. Every load reads the loan again with its
// repayments, side by side (the route's row stands in when the loan is gone: no notice,
// the page stays); what was shown stays until a load succeeds, and a failed one says
// why in its own words. "Add record" is given the loan as last read; the pages it opens
// come back to a fresh load (GoalDetailState has the rest).
class LoanDetailWidgetState : public GoalDetailState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap loan READ loan WRITE setLoan NOTIFY loanChanged)
    Q_PROPERTY(bool found READ found NOTIFY loanChanged)
    Q_PROPERTY(QVariantList pills READ pills NOTIFY loadChanged)

public:
    explicit LoanDetailWidgetState(QObject* parent = nullptr);

    QVariantMap loan() const { return goalMap(); }
    void setLoan(const QVariantMap& row);
    bool found() const { return route_.id().has_value(); }
    QVariantMap figures() const override;
    QVariantList pills() const;
    QVariantList rows() const override;

    Q_INVOKABLE void refresh() { startTask(runStart(), tag()); }
    Q_INVOKABLE void openPayment(int index) { openRecord(index); }
    Q_INVOKABLE void editLoan() { editGoal(); }
    // A loan has no win to share.
    void shareAchievement() override {}
    // Finished once the newest load is shown (or failed).
    QCoro::Task<void> _loadData() { return runStart(); }

signals:
    void loanChanged();
    void loadChanged();

protected:
    QString screenName() const override { return QStringLiteral("LoanDetail"); }
    const char* untitledKey() const override { return "loans.record_title"; }
    // The loan is read with its repayments.
    QCoro::Task<bool> rereadGoal() override;
    QCoro::Task<QList<QJsonObject>> queryRecords() override;
    QCoro::Task<void> whenGoalRead() override;
    ShownWhileReading shownWhileReading() const override { return ShownWhileReading::KeptThroughFailure; }
    bool tellsOffline() const override { return false; }
    QString failedReadText(const std::exception& e) const override;

private:
    LoanWithTotalRow shown() const { return LoanWithTotalRow(goalRow()); }

    LoanWithTotalRow route_{QJsonObject()};
};
