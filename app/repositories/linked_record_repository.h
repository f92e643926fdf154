#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <qcoro/qcorotask.h>

#include "repositories/backend_source.h"

#include "backend/supabase/database/tables/challenge_members_savings_view.h"
#include "backend/supabase/database/tables/debt.h"
#include "backend/supabase/database/tables/debt_with_total.h"
#include "backend/supabase/database/tables/loan_with_total.h"
#include "backend/supabase/database/tables/savings.h"
#include "backend/supabase/database/tables/savings_with_total.h"

class RepositoryRegistry;

// The user's records that movement rows point at: goals, debts, loans and
// challenges, each from its backend view (they are not kept locally). Each read
// throws on failure.
class LinkedRecordRepository {
public:
    explicit LinkedRecordRepository(RepositoryRegistry& registry);

    QCoro::Task<QList<SavingsWithTotalRow>> querySavingsOf(QString userId);
    QCoro::Task<QList<DebtWithTotalRow>> queryDebtsOf(QString userId);
    QCoro::Task<QList<LoanWithTotalRow>> queryLoansOf(QString userId);
    QCoro::Task<QList<ChallengeMembersSavingsViewRow>> queryChallengesOf(QString userId);

    // What money can be moved into, newest first: savings goals (one-off and
    // recurring; the savings behind challenges come as challenges), debts, the
    // challenges the user is in (newest joined first) and loans.
    QCoro::Task<QList<SavingsRow>> queryPayableSavingsOf(QString userId);
    QCoro::Task<QList<DebtRow>> queryPayableDebtsOf(QString userId);
    QCoro::Task<QList<ChallengeMembersSavingsViewRow>> queryPayableChallengesOf(QString userId);
    QCoro::Task<QList<LoanWithTotalRow>> queryPayableLoansOf(QString userId);

    // A new savings goal of the signed-in user; the row as stored. Tells the watchers of "savings".
    QCoro::Task<SavingsRow> insertSavings(QJsonObject row);

private:
    RepositoryRegistry& registry_;
    BackendSource backend_;
};
