#include "app_pages/goals/loans/edit_loan/edit_loan_widget_state.h"

#include "app_state.h"
#include "kivo/custom_functions/number_helpers.h"
#include "kivo/internationalization/ff_localizations.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/loan_repository.h"
#include "repositories/loan_rules.h"
#include "repositories/repository_registry.h"

EditLoanWidgetState::EditLoanWidgetState(QObject* parent) : LoanFormState(parent) {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("EditLoan")}});
}

void EditLoanWidgetState::setLoan(const QVariantMap& row) {
    loan_ = LoanWithTotalRow(QJsonObject::fromVariantMap(row));
    principalAtOpening_ = loan_.principalAmount().value_or(0);
    // Set before the lock applies, so a locked loan still shows its own direction.
    LoanFormState::setDirection(loan_.direction().value_or(QStringLiteral("lent")));
    setTextsQuietly(loan_.title().value_or(QString()), loan_.counterpartyName().value_or(QString()));
    setDueDate(loan_.dueDate());
    setAmountFieldValue(decimalNumberText(principalAtOpening_));
    emit loanChanged();
}

void EditLoanWidgetState::setDirection(const QString& direction) {
    if (directionLocked()) return;
    LoanFormState::setDirection(direction);
}

void EditLoanWidgetState::start() {
    FFAppState::instance().updateTempSelectedCurrencyStruct([this](CurrencyDataStruct& c) {
        c.code = loan_.currencyCode().value_or(QString());
        c.symbol = loan_.currencySymbol().value_or(QString());
    });
    setTypedAmount(decimalNumberText(principalAtOpening_));
}

QCoro::Task<void> EditLoanWidgetState::write(QJsonObject loanColumns, double amount) {
    const qint64 id = *loan_.id();
    LoanRepository& loans = RepositoryRegistry::instance().loans();
    const bool amountChanged = amount != principalAtOpening_;
    const bool directionChanged = direction() != loan_.direction().value_or(QString());
    if (directionChanged && co_await loans.queryRepaidTotal(id) > 0)
        throw LoanSaveRefused(FFLocalizations::of().getText(QStringLiteral("loan_form.direction_locked")));
    std::optional<QJsonObject> movementChanges;
    const std::optional<qint64> wallet = loan_.walletId();
    if (wallet && (amountChanged || directionChanged))
        movementChanges = loanMovementChanges(amountChanged ? std::optional<double>(amount) : std::nullopt,
                                              directionChanged ? std::optional<QString>(direction()) : std::nullopt,
                                              *wallet);
    co_await loans.updateLoan(id, loanColumns, movementChanges);
}
