/*
 * Holds the form for a new loan repayment, which becomes a row only when writeRecord() inserts it.
 * The constructor dates it now, start() sets the amount to 0 and begins reading the wallets, and
 * firstChoice() names the one to begin with. The moveMoney flag decides at save time whether the
 * chosen wallet goes into the row.
 */
#include "app_pages/goals/loans/add_loan_payment/add_loan_payment_widget_state.h"

#include "kivo/internationalization/ff_localizations.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/goal_repository.h"
#include "repositories/loan_rules.h"
#include "repositories/repository_registry.h"

AddLoanPaymentWidgetState::AddLoanPaymentWidgetState(QObject* parent) : LoanPaymentFormState(parent) {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("AddLoanPayment")}});
    setChosenDate(Clock::instance().now());
}

// An unchanged value returns early, so bindings are not told of a change that did not happen.
void AddLoanPaymentWidgetState::setMoveMoney(bool move) {
    if (move == moveMoney_) return;
    moveMoney_ = move;
    emit fieldsChanged();
}

// A counterparty of spaces only counts as missing and gets the sentence without a name. For money
// lent, "Sam" is added to the payment_from text with a space before it and a full stop after.
QString AddLoanPaymentWidgetState::introText() const {
    const FFLocalizations l = FFLocalizations::of();
    const QString name = loanRow().counterpartyName().value_or(QString()).trimmed();
    if (name.isEmpty()) return l.getText(lent() ? QStringLiteral("add_loan_payment.payment_received_intro") : QStringLiteral("add_loan_payment.payment_made_intro"));
    return l.getText(lent() ? QStringLiteral("add_loan_payment.payment_from_intro") : QStringLiteral("add_loan_payment.payment_to_intro")) + QLatin1Char(' ') + name +
           QLatin1Char('.');
}

void AddLoanPaymentWidgetState::start() {
    setTypedAmount(QStringLiteral("0"));
    startTask(loadWallets(), QStringLiteral("[AddLoanPayment]"));
}

std::optional<qint64> AddLoanPaymentWidgetState::firstChoice(const QVariantList& wallets) const {
    if (wallets.isEmpty()) return std::nullopt;
    return wallets.first().toMap().value(QStringLiteral("id")).toLongLong();
}

// Needs a loan with an id, the condition canSave() tests. With moveMoney_ off the wallet is left
// out even if one is still chosen.
QCoro::Task<void> AddLoanPaymentWidgetState::writeRecord(Values values) {
    const LoanRepayment repayment{values.item, QString(), values.amount, values.date.toString(), direction(), *loanRow().id(),
                                  moveMoney_ ? chosenWalletId() : std::nullopt};
    const QJsonObject row = loanRepaymentRow(repayment);
    co_await RepositoryRegistry::instance().goals().insertLoanPayment(row);
}
