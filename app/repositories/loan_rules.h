#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

#include "backend/supabase/database/tables/loan_with_total.h"

// The rules every loan page and the move-money sheet share: when a loan is complete,
// how far it is repaid, its accent and its name, and the input rows of its money: the
// principal movement (written with the loan) and a repayment.

// A loan the user gave ("lent"); anything else counts as borrowed.
bool isLoanLent(const std::optional<QString>& direction);
// The completed flag, or repayments that reached a principal above 0.
bool isLoanCompleted(const LoanWithTotalRow& loan);
// Repaid over principal, clamped to 0..1; 0 without a principal above 0.
double loanProgress(const LoanWithTotalRow& loan);

enum class LoanAccent { Completed, Lent, Borrowed };
LoanAccent loanAccent(const LoanWithTotalRow& loan);

// The title, else the counterparty, else "Lend/Borrow" in the current language.
QString loanDisplayName(const LoanWithTotalRow& loan);

// "Lend" for money lent, "Borrow" otherwise: the type of every input row of a loan.
QString loanInputType(const QString& direction);

// The principal movement of a new loan through a wallet, in the current language:
// "Lent to Sam" out of the wallet (source side) or "Borrowed from Sam" into it.
struct LoanMovement {
    QString direction;
    QString counterparty;  // trimmed
    double amount = 0;
    QString date;  // serialised
    qint64 walletId = 0;
    qint64 loanId = 0;
};
QJsonObject loanPrincipalMovement(const LoanMovement& movement);

// What an edit brings into the principal movement: the amount when it changed; when
// the direction changed, the type and the wallet on the side the new direction takes.
// Empty: nothing to write.
QJsonObject loanMovementChanges(std::optional<double> newAmount, std::optional<QString> newDirection, qint64 walletId);

// A repayment. Through a wallet it names that wallet on the side opposite to the
// principal: back into it for money lent (destination), out of it for money borrowed
// (source).
struct LoanRepayment {
    QString item;  // as typed
    QString note;  // empty: not written
    double amount = 0;
    QString date;  // serialised
    QString direction;
    qint64 loanId = 0;
    std::optional<qint64> walletId;
};
QJsonObject loanRepaymentRow(const LoanRepayment& repayment);
// The three wallet columns of a repayment, always all sent (null where unused), so an
// edited repayment keeps one side or none.
QJsonObject loanRepaymentWalletColumns(const QString& direction, std::optional<qint64> walletId);
