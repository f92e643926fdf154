/*
 * Adds a saving to a challenge by filling in the steps the shared record form leaves open: the
 * name it starts under, the question about another currency, and a write that hands the record and
 * an optional wallet leg to one call.
 */
#include "app_pages/goals/challenges/add_challenge_record/add_challenge_record_widget_state.h"

#include "app_pages/goals/common/goal_record/goal_record_writes.h"
#include "app_pages/goals/savings/savings_record_strings.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"

AddChallengeRecordWidgetState::AddChallengeRecordWidgetState(QObject* parent) : ChallengeRecordFormState(parent) {}

void AddChallengeRecordWidgetState::start() { startAdding(QStringLiteral("AddChallengeRecord")); }

QCoro::Task<bool> AddChallengeRecordWidgetState::confirmOtherCurrency() { co_return co_await askSavingsCurrency(); }

QCoro::Task<void> AddChallengeRecordWidgetState::write(Values values) {
    // Kept apart from the record's own fields because the challenge id belongs on the leg's row as
    // well as on the record's.
    QJsonObject bothRows;
    bothRows.insert(QStringLiteral("challenge_id"), challengeId());
    GoalRecord record{QStringLiteral("Challenge"), QStringLiteral("savings_id"), QStringLiteral("linking_savings_id"),
                      goalId(), goalCode(), values.item, values.amount, values.date.toString(), bothRows};
    // Without a leg the optional is empty and the record is written alone.
    const std::optional<GoalRecordLeg> leg =
        addedLeg(values, SavingsRecordStrings::legMessageIn(), SavingsRecordStrings::legMessageOut());
    co_await writeGoalRecord(RepositoryRegistry::instance().input(), record, leg, QStringLiteral("challenge_record"));
}
