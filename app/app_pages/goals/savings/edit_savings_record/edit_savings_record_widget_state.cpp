/*
 * Edits one stored savings record through the shared record form. setSavingsTransaction keeps the
 * row, and start, signedAmount and write all work from that copy, so it has to be set first.
 */
#include "app_pages/goals/savings/edit_savings_record/edit_savings_record_widget_state.h"

#include "component/currency/currency_mismatch_dialog/show_currency_mismatch_dialog.h"
#include "app_pages/goals/common/goal_record/goal_record_writes.h"
#include "kivo/util/async.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"

EditSavingsRecordWidgetState::EditSavingsRecordWidgetState(QObject* parent) : SavingsRecordFormState(parent) {}

void EditSavingsRecordWidgetState::setSavingsTransaction(const QVariantMap& row) {
    record_ = QJsonObject::fromVariantMap(row);
    showStoredRecord(record_);
}

void EditSavingsRecordWidgetState::start() {
    startEditing(QStringLiteral("EditSavingsRecord"), record_);
    // Runs as a task of its own, so start returns before the month start is loaded.
    startTask(loadMonthStart(), QStringLiteral("[EditSavingsRecord]"));
}

QCoro::Task<bool> EditSavingsRecordWidgetState::confirmOtherCurrency() { co_return co_await showCurrencyMismatchDialog(); }

double EditSavingsRecordWidgetState::signedAmount(double typed) const {
    // The stored sign decides, not the typed one: a record of -20 retyped as 35 becomes -35, and a
    // missing amount reads as 0 and keeps the typed value.
    return record_.value(QStringLiteral("amount")).toDouble() < 0 ? -typed : typed;
}

QCoro::Task<void> EditSavingsRecordWidgetState::write(Values values) {
    co_await updateGoalRecord(RepositoryRegistry::instance().input(), editOf(values, record_));
}
