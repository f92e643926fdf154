/*
 * Opens the form for a new savings record and saves it. start sets up adding and begins the
 * month-start read as a separate task; write gathers the record and its optional wallet leg and
 * hands both to one writeGoalRecord call.
 */
#include "app_pages/goals/savings/add_savings_record/add_savings_record_widget_state.h"

#include "app_pages/goals/common/goal_record/goal_record_writes.h"
#include "kivo/util/async.h"
#include "app_pages/goals/savings/savings_record_strings.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"

AddSavingsRecordWidgetState::AddSavingsRecordWidgetState(QObject* parent) : SavingsRecordFormState(parent) {}

void AddSavingsRecordWidgetState::start() {
    startAdding(QStringLiteral("AddSavingsRecord"));
    startTask(loadMonthStart(), QStringLiteral("[AddSavingsRecord]"));
}

QCoro::Task<bool> AddSavingsRecordWidgetState::confirmOtherCurrency() { co_return co_await askSavingsCurrency(); }

QCoro::Task<void> AddSavingsRecordWidgetState::write(Values values) {
    // The fields are filled by position, so their order here must match the struct's declaration.
    GoalRecord record{QStringLiteral("Savings"), QStringLiteral("savings_id"), QStringLiteral("linking_savings_id"),
                      goalId(), goalCode(), values.item, values.amount, values.date.toString(), {}};
    // Empty when addedLeg yields no leg.
    const std::optional<GoalRecordLeg> leg =
        addedLeg(values, SavingsRecordStrings::legMessageIn(), SavingsRecordStrings::legMessageOut());
    co_await writeGoalRecord(RepositoryRegistry::instance().input(), record, leg, QStringLiteral("savings_record"));
}
