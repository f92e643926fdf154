#include "app_pages/goals/debts/debt_record_form/debt_record_form_state.h"

DebtRecordFormState::DebtRecordFormState(QObject* parent) : GoalRecordFormState(parent) {}

// Back to the page that opened the form, which reads the debt again.
QCoro::Task<void> DebtRecordFormState::goToDetail(QDateTime) {
    close();
    co_return;
}
