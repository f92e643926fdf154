/*
 * Derives a loan's state for display and builds the input rows for its money, without reading or
 * writing any storage. Everything turns on the direction: isLoanLent decides the accent, the row
 * type and which wallet side is filled. A principal and its repayments share the same type but use
 * opposite wallet sides, so the side tells which way the money went.
 */
#include "repositories/loan_rules.h"

#include <algorithm>

#include "kivo/internationalization/ff_localizations.h"

namespace {

QString catalogueText(const char* key) { return FFLocalizations::of().getText(QLatin1String(key)); }

// Gives an explicit JSON null for a missing id, so the column is still sent and an old value in it
// gets cleared.
QJsonValue idOrNull(std::optional<qint64> id) { return id ? QJsonValue(*id) : QJsonValue(QJsonValue::Null); }

}  // namespace

// An empty optional never equals a text, so a loan without a direction counts as borrowed.
bool isLoanLent(const std::optional<QString>& direction) { return direction == QStringLiteral("lent"); }

bool isLoanCompleted(const LoanWithTotalRow& loan) {
    if (loan.completed().value_or(false)) return true;
    const double principal = loan.principalAmount().value_or(0);
    // A principal of 200 with 200 repaid is complete, with 150 it is not. The check for a
    // principal above 0 keeps a loan without an amount from counting as complete through 0 >= 0.
    return principal > 0 && loan.totalRepaid().value_or(0) >= principal;
}

// 50 repaid of 200 gives 0.25, and 250 of 200 is held at 1. The completed flag plays no part, so a
// loan marked complete by hand can still show 0.25.
double loanProgress(const LoanWithTotalRow& loan) {
    const double principal = loan.principalAmount().value_or(0);
    if (principal <= 0) return 0;
    return std::clamp(loan.totalRepaid().value_or(0) / principal, 0.0, 1.0);
}

LoanAccent loanAccent(const LoanWithTotalRow& loan) {
    // Completion is tested first, so a finished loan loses its lent or borrowed accent.
    if (isLoanCompleted(loan)) return LoanAccent::Completed;
    return isLoanLent(loan.direction()) ? LoanAccent::Lent : LoanAccent::Borrowed;
}

QString loanDisplayName(const LoanWithTotalRow& loan) {
    const QString title = loan.title().value_or(QString());
    // An empty title is treated like a missing one and falls through to the counterparty.
    if (!title.isEmpty()) return title;
    if (loan.counterpartyName()) return *loan.counterpartyName();
    return catalogueText("loans.record_title");
}

QString loanInputType(const QString& direction) {
    return isLoanLent(direction) ? QStringLiteral("Lend") : QStringLiteral("Borrow");
}

QJsonObject loanPrincipalMovement(const LoanMovement& m) {
    const bool lent = isLoanLent(m.direction);
    QJsonObject row;
    row.insert(QStringLiteral("item"), catalogueText(lent ? "loans.lent_to" : "loans.borrowed_from") + QLatin1Char(' ') + m.counterparty);
    row.insert(QStringLiteral("amount"), m.amount);
    row.insert(QStringLiteral("date"), m.date);
    row.insert(QStringLiteral("wallet_id"), m.walletId);
    row.insert(QStringLiteral("type"), loanInputType(m.direction));
    row.insert(QStringLiteral("linking_loan_id"), m.loanId);
    // The money left the wallet when lent and came into it when borrowed.
    row.insert(lent ? QStringLiteral("source_wallet_id") : QStringLiteral("destination_wallet_id"), m.walletId);
    return row;
}

// The wallet id is used when the direction changed; a new amount alone yields a single column.
QJsonObject loanMovementChanges(std::optional<double> newAmount, std::optional<QString> newDirection, qint64 walletId) {
    QJsonObject changes;
    if (newAmount) changes.insert(QStringLiteral("amount"), *newAmount);
    if (newDirection) {
        const bool lent = isLoanLent(newDirection);
        changes.insert(QStringLiteral("type"), loanInputType(*newDirection));
        // Both sides are written so that the old one is cleared. Turning a lent loan into a
        // borrowed one with wallet 7 sets source to null and destination to 7; without the null
        // the movement would name the wallet on both sides.
        changes.insert(QStringLiteral("source_wallet_id"), idOrNull(lent ? std::optional<qint64>(walletId) : std::nullopt));
        changes.insert(QStringLiteral("destination_wallet_id"),
                       idOrNull(lent ? std::nullopt : std::optional<qint64>(walletId)));
    }
    return changes;
}

QJsonObject loanRepaymentRow(const LoanRepayment& r) {
    QJsonObject row;
    row.insert(QStringLiteral("item"), r.item);
    if (!r.note.isEmpty()) row.insert(QStringLiteral("note"), r.note);
    row.insert(QStringLiteral("amount"), r.amount);
    row.insert(QStringLiteral("date"), r.date);
    row.insert(QStringLiteral("type"), loanInputType(r.direction));
    // Repayments carry loan_id, not linking_loan_id, which keeps them out of the match that
    // updateLoan uses for the principal movement.
    row.insert(QStringLiteral("loan_id"), r.loanId);
    if (r.walletId) {
        row.insert(QStringLiteral("wallet_id"), *r.walletId);
        row.insert(isLoanLent(r.direction) ? QStringLiteral("destination_wallet_id") : QStringLiteral("source_wallet_id"),
                   *r.walletId);
    }
    return row;
}

// For a lent loan, wallet 7 gives wallet_id 7, source null and destination 7; without a wallet all
// three are null.
QJsonObject loanRepaymentWalletColumns(const QString& direction, std::optional<qint64> walletId) {
    const bool lent = isLoanLent(direction);
    QJsonObject columns;
    columns.insert(QStringLiteral("wallet_id"), idOrNull(walletId));
    columns.insert(QStringLiteral("source_wallet_id"), idOrNull(lent ? std::nullopt : walletId));
    columns.insert(QStringLiteral("destination_wallet_id"), idOrNull(lent ? walletId : std::nullopt));
    return columns;
}
