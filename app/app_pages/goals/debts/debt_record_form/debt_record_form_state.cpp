#include "app_pages/goals/debts/debt_record_form/debt_record_form_state.h"

#include "kivo/custom_functions/format_number.h"
#include "app_pages/goals/debts/debt_strings.h"

QString DebtRecordFormState::newRecordCurrencyMessage() const { return DebtStrings::currencyMismatchMessage(); }

QCoro::Task<void> DebtRecordFormState::writeNewRecord(Values values) {
    GoalRecord record{QStringLiteral("Debt"), QStringLiteral("debt_id"), QStringLiteral("linking_debt_id"),
                      goalId(), goalCode(), values.item, values.amount, values.date.toString(), {}};
    const QString title = goal().value(QStringLiteral("title")).toString();
    co_await writeNew(std::move(record), values, DebtStrings::legMessageIn(title),
                      DebtStrings::legMessageOut(formatNumber(values.amount, FormatType::decimal)),
                      QStringLiteral("debt_record"));
}
