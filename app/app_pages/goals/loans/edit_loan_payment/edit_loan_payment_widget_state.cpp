/*
 * Changes or deletes one stored repayment, held in payment_. setPayment() fills in the note and
 * amount, then start() sets the date and begins reading the wallets, so the row has to be in place
 * first. Whether the page deals with a wallet at all follows from the stored row and not from the
 * chips, which lets writeRecord() tell a repayment without a wallet from one whose wallet is not
 * listed. Deleting runs as its own task, which may outlive the page.
 */
#include "app_pages/goals/loans/edit_loan_payment/edit_loan_payment_widget_state.h"

#include <QPointer>

#include "component/common/failed_write/failed_write.h"
#include "kivo/custom_functions/number_helpers.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/goal_repository.h"
#include "repositories/loan_rules.h"
#include "repositories/repository_registry.h"

namespace {

const QString kTag = QStringLiteral("[EditLoanPayment]");

QString text(const char* key) { return FFLocalizations::of().getText(QLatin1String(key)); }

}  // namespace

EditLoanPaymentWidgetState::EditLoanPaymentWidgetState(QObject* parent) : LoanPaymentFormState(parent) {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("EditLoanPayment")}});
}

void EditLoanPaymentWidgetState::setPayment(const QVariantMap& row) {
    payment_ = InputRow(QJsonObject::fromVariantMap(row));
    setItemTextQuietly(payment_.item().value_or(QString()));
    setAmountFieldValue(cleanSupabaseNumber(payment_.amount()));
}

// Reads the stored row, so tapping another chip does not change the answer; showsWallets() and
// firstChoice() both build on it.
std::optional<qint64> EditLoanPaymentWidgetState::paymentWallet() const {
    return payment_.getField<qint64>(QStringLiteral("wallet_id"));
}

void EditLoanPaymentWidgetState::start() {
    setChosenDate(payment_.date().value_or(QDateTime()));
    setTypedAmount(decimalNumberText(payment_.amount().value_or(0)));
    startTask(loadWallets(), kTag);
}

// The repayment's own wallet when it is listed; otherwise none, so the stored one stays.
std::optional<qint64> EditLoanPaymentWidgetState::firstChoice(const QVariantList& wallets) const {
    const std::optional<qint64> own = paymentWallet();
    if (!own) return std::nullopt;
    // With stored wallet 7 and a list of 3 and 5 nothing matches, so no chip is chosen and, until
    // one is tapped, writeRecord() leaves the wallet columns out of the update.
    for (const QVariant& wallet : wallets)
        if (wallet.toMap().value(QStringLiteral("id")).toLongLong() == *own) return own;
    return std::nullopt;
}

QCoro::Task<void> EditLoanPaymentWidgetState::writeRecord(Values values) {
    const qint64 id = payment_.id();
    QJsonObject columns;
    columns.insert(QStringLiteral("item"), values.item);
    columns.insert(QStringLiteral("amount"), values.amount);
    columns.insert(QStringLiteral("date"), values.date);
    // A repayment through a wallet with none chosen keeps its stored wallet columns.
    if (!showsWallets() || chosenWalletId()) {
        // A repayment without a wallet passes an empty id here, one through a wallet passes the
        // chosen chip, and the loan's direction goes along in both cases.
        const QJsonObject wallet = loanRepaymentWalletColumns(direction(), showsWallets() ? chosenWalletId() : std::nullopt);
        for (auto it = wallet.begin(); it != wallet.end(); ++it) columns.insert(it.key(), it.value());
    }
    co_await RepositoryRegistry::instance().goals().updateLoanPayment(id, columns);
}

// QML cannot await a QCoro::Task itself, so the task is wrapped in a QmlTask.
QCoro::QmlTask EditLoanPaymentWidgetState::deleteTask() { return runDelete(); }

QCoro::Task<bool> EditLoanPaymentWidgetState::runDelete() {
    // Refuses another delete while one is being written.
    if (deleting_) co_return false;
    QPointer<EditLoanPaymentWidgetState> self(this);
    ConfirmDialogOptions options;
    options.message = text("edit_loan_payment.delete_confirm_message");
    options.cancelText = text("loans.cancel");
    const QString confirm = text("edit_loan_payment.confirm");
    const QString title = text("edit_loan_payment.delete_confirm_title");
    const bool confirmed = co_await showAppConfirmDialog(confirm, title, options);
    // The page can be destroyed while the dialog is open, so self is tested before a member is
    // touched again.
    if (!confirmed || !self) co_return false;
    deleting_ = true;
    emit deletingChanged();
    bool deleted = true;
    try {
        const qint64 id = payment_.id();
        co_await RepositoryRegistry::instance().goals().deleteLoanPayment(id);
    } catch (const std::exception& e) {
        // Touches no member, as the page may be gone by the time the delete fails.
        reportFailedWriteWithReason(kTag, QStringLiteral("delete"), e, text("common.delete_failed"));
        deleted = false;
    }
    // Without the page there is no flag to lower and nothing to close, so only the outcome is
    // returned.
    if (!self) co_return deleted;
    // Lowered after a failure as well, so that the delete can be tried again on a page that stays
    // open.
    deleting_ = false;
    emit deletingChanged();
    if (!deleted) co_return false;
    setTypedAmount(QStringLiteral("0"));
    close();
    co_return true;
}
