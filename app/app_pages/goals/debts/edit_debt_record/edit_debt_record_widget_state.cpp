/*
 * Edits a stored repayment through one shared copy, record_: the setter fills and shows it,
 * start() opens the form on it, and write() pairs it with the entered values for the update. The
 * row has to be set before start() runs, or editing would begin on an empty record.
 */
#include "app_pages/goals/debts/edit_debt_record/edit_debt_record_widget_state.h"

#include "component/currency/currency_mismatch_dialog/show_currency_mismatch_dialog.h"
#include "app_pages/goals/common/goal_record/goal_record_writes.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"

EditDebtRecordWidgetState::EditDebtRecordWidgetState(QObject* parent) : DebtRecordFormState(parent) {}

void EditDebtRecordWidgetState::setDebtTransaction(const QVariantMap& row) {
    record_ = QJsonObject::fromVariantMap(row);
    showStoredRecord(record_);
}

void EditDebtRecordWidgetState::start() { startEditing(QStringLiteral("EditDebtRecord"), record_); }

QCoro::Task<bool> EditDebtRecordWidgetState::confirmOtherCurrency() { co_return co_await showCurrencyMismatchDialog(); }

QCoro::Task<void> EditDebtRecordWidgetState::write(Values values) {
    co_await updateGoalRecord(RepositoryRegistry::instance().input(), editOf(values, record_));
}
