/*
 * Describes a new challenge record to the shared goal record form, which does the writing.
 */
#include "app_pages/goals/challenges/challenge_record_form/challenge_record_form_state.h"

#include "app_pages/goals/common/goal_strings.h"

// Gives 0 when the row has no "savings_id" or one that is not a number.
qint64 ChallengeRecordFormState::goalId() const { return goal().value(QStringLiteral("savings_id")).toLongLong(); }

QCoro::Task<void> ChallengeRecordFormState::writeNewRecord(Values values) {
    QJsonObject bothRows;
    // The challenge's id goes beside the record, as the record itself points at the savings row.
    bothRows.insert(QStringLiteral("challenge_id"), goal().value(QStringLiteral("challenge_id")).toString());
    GoalRecord record{QStringLiteral("Challenge"), QStringLiteral("savings_id"), QStringLiteral("linking_savings_id"),
                      goalId(), goalCode(), values.item, values.amount, values.date.toString(), bothRows};
    co_await writeNew(std::move(record), values, GoalStrings::legMessageIn(),
                      GoalStrings::legMessageOut(), QStringLiteral("challenge_record"));
}
