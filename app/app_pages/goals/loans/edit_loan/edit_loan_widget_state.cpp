/*
 * Edits a stored loan and works out what its save must change beyond the loan's own columns.
 * setLoan() keeps the row and the principal as opened, and write() compares the form with them to
 * find whether the amount or the direction changed. Those two answers decide the changes to the
 * wallet movement and whether the repaid total is queried again before the update.
 */
#include "app_pages/goals/loans/edit_loan/edit_loan_widget_state.h"

#include "kivo/custom_functions/number_helpers.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/presenter/app_presenter.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/goal_repository.h"
#include "repositories/loan_rules.h"
#include "repositories/repository_registry.h"

EditLoanWidgetState::EditLoanWidgetState(QObject* parent) : LoanFormState(parent) {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("EditLoan")}});
}

// loan_ is replaced first because directionLocked() reads from it, and loanChanged goes out last,
// when the fields already hold the new loan. A missing principal is taken as 0.
void EditLoanWidgetState::setLoan(const QVariantMap& row) {
    loan_ = LoanWithTotalRow(QJsonObject::fromVariantMap(row));
    principalAtOpening_ = loan_.principalAmount().value_or(0);
    // Set before the lock applies, so a locked loan still shows its own direction.
    LoanFormState::setDirection(loan_.direction().value_or(QStringLiteral("lent")));
    setTextsQuietly(loan_.title().value_or(QString()), loan_.counterpartyName().value_or(QString()));
    setSelectedTargetDate(loan_.dueDate());
    setAmountFieldValue(decimalNumberText(principalAtOpening_));
    emit loanChanged();
}

// A change on a locked loan is dropped silently: with 50 repaid, the direction stays as it was.
void EditLoanWidgetState::setDirection(const QString& direction) {
    if (directionLocked()) return;
    LoanFormState::setDirection(direction);
}

void EditLoanWidgetState::start() {
    startFromStored(loan_.currencyCode(), loan_.currencySymbol(), principalAtOpening_);
}

QCoro::Task<bool> EditLoanWidgetState::write() {
    const QJsonObject loanColumns = goalColumns();
    const double amount = typedAmount();
    const qint64 id = *loan_.id();
    GoalRepository& loans = RepositoryRegistry::instance().goals();
    const bool amountChanged = amount != principalAtOpening_;
    const QString newDirection = direction();
    const bool directionChanged = newDirection != loan_.direction().value_or(QString());
    // Stays empty for a loan without a wallet or with neither value changed. Raising 500 to 600 on
    // a loan with a wallet passes 600 and no direction, so only what changed is handed over.
    std::optional<QJsonObject> movementChanges;
    const std::optional<qint64> wallet = loan_.walletId();
    if (wallet && (amountChanged || directionChanged))
        movementChanges = loanMovementChanges(amountChanged ? std::optional<double>(amount) : std::nullopt,
                                              directionChanged ? std::optional<QString>(newDirection) : std::nullopt,
                                              *wallet);
    // The total is queried only when the direction changed, and a total above 0 ends the save
    // before updateLoan, so the other edited fields are not written either.
    if (directionChanged && co_await RepositoryRegistry::instance().goals().queryRepaidTotal(id) > 0) {
        showAppSnackBar(FFLocalizations::of().getText(QStringLiteral("loan_form.direction_locked")));
        co_return false;
    }
    co_await loans.updateLoan(id, loanColumns, movementChanges);
    co_return true;
}
