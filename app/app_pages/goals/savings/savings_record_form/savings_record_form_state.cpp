/*
 * Carries a savings record from the opened form to the goal's detail page. Opening starts a read
 * of the profile's month start, a new record goes to the base form's write with the names savings
 * use, and the way back uses the month start to find the period of a recurring goal's record.
 * Nothing waits for that read, so monthStart_ may still be unset when the period is worked out.
 */
#include "app_pages/goals/savings/savings_record_form/savings_record_form_state.h"

#include <QPointer>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/custom_functions/recurring_savings_period.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "app_pages/goals/common/goal_strings.h"
#include "backend/supabase/database/tables/savings_with_total.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"

namespace {

const QString kTag = QStringLiteral("[SavingsRecordForm]");

}  // namespace

void SavingsRecordFormState::opened() { startTask(loadMonthStart(), kTag); }

QCoro::Task<void> SavingsRecordFormState::loadMonthStart() {
    QPointer<SavingsRecordFormState> self(this);
    try {
        const std::optional<ProfileRow> profile =
            co_await RepositoryRegistry::instance().profile().queryCurrent(signedInUserId());
        // The form can be destroyed while the profile is being read; the guarded pointer is null
        // then and the member is not touched.
        if (self && profile && profile->monthStart()) monthStart_ = int(*profile->monthStart());
    } catch (const std::exception& e) {
        // A monthly goal's period then starts on day 1.
        logLine(kTag, QStringLiteral("profile failed: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<void> SavingsRecordFormState::writeNewRecord(Values values) {
    GoalRecord record{QStringLiteral("Savings"), QStringLiteral("savings_id"), QStringLiteral("linking_savings_id"),
                      goalId(), goalCode(), values.item, values.amount, values.date.toString(), {}};
    co_await writeNew(std::move(record), values, GoalStrings::legMessageIn(),
                      GoalStrings::legMessageOut(), QStringLiteral("savings_record"));
}

// A stored withdrawal stays one.
double SavingsRecordFormState::signedAmount(double typed) const {
    // With -20 stored, a typed 30 becomes -30. Without a stored amount the value reads as 0, so
    // the typed amount is kept as it is.
    return storedRecord().value(QStringLiteral("amount")).toDouble() < 0 ? -typed : typed;
}

// Back to the page that opened the form, which reads the goal again; a recurring goal's
// detail page then shows the period of the record.
QCoro::Task<void> SavingsRecordFormState::goToDetail(QDateTime recordDate) {
    const SavingsWithTotalRow goal(QJsonObject::fromVariantMap(this->goal()));
    // The period goes into the app state before the form closes, so that it is already there when
    // the detail page reads it. Any type other than one-off takes this path.
    if (goal.type() != QStringLiteral("one-off"))
        FFAppState::instance().setSavingsPeriodStart(
            recurringSavingsPeriodStart(recordDate, monthStart_, isWeeklyRecurrence(goal.recurrence())));
    close();
    co_return;
}
