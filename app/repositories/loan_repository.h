#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "repositories/backend_source.h"

#include "backend/supabase/database/tables/loan.h"

class RepositoryRegistry;

// The writes of the user's loans (lend/borrow records), online only; their reads are
// the goal repository's. The loan rows are the backend's; the principal movement and
// the repayments are input rows, written through the input repository (which copies
// them locally when input is synced).
// Each call throws on failure.
class LoanRepository {
public:
    explicit LoanRepository(RepositoryRegistry& registry);

    // A new loan of the signed-in user, then its principal movement when one is given
    // (its linking_loan_id is filled in). Whole or nothing: when the movement fails
    // the new loan is deleted again before the failure is thrown on, so trying again
    // makes one loan. The loan as stored.
    QCoro::Task<LoanRow> createLoan(QJsonObject loan, std::optional<QJsonObject> movement);
    // Writes the loan's columns, then, when given, the changes into its principal
    // movement (the rows with linking_loan_id = the loan).
    QCoro::Task<void> updateLoan(qint64 loanId, QJsonObject columns, std::optional<QJsonObject> movementChanges);
    // The loans with their repayments and movements, in one request.
    QCoro::Task<void> deleteLoans(QList<qint64> ids);

    // One repayment (source "loan_payment"); its changes; its removal.
    QCoro::Task<void> insertPayment(QJsonObject row);
    QCoro::Task<void> updatePayment(qint64 paymentId, QJsonObject columns);
    QCoro::Task<void> deletePayment(qint64 paymentId);

private:
    RepositoryRegistry& registry_;
    BackendSource backend_;
};
