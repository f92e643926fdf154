#include "app_pages/goals/savings/savings_record_form/savings_record_form_state.h"

#include <QPointer>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/custom_functions/recurring_savings_period.h"
#include "kivo/util/log.h"
#include "repositories/linked_record_repository.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"

namespace {

const QString kTag = QStringLiteral("[SavingsRecordForm]");

}  // namespace

SavingsRecordFormState::SavingsRecordFormState(QObject* parent) : GoalRecordFormState(parent) {}

QCoro::Task<void> SavingsRecordFormState::loadMonthStart() {
    QPointer<SavingsRecordFormState> self(this);
    try {
        const std::optional<ProfileRow> profile =
            co_await RepositoryRegistry::instance().profile().queryCurrent(signedInUserId());
        if (self && profile && profile->monthStart()) monthStart_ = int(*profile->monthStart());
    } catch (const std::exception& e) {
        // A monthly goal's period then starts on day 1.
        logLine(kTag, QStringLiteral("profile failed: ") + QString::fromUtf8(e.what()));
    }
}

// Back to the page that opened the form, which reads the goal again; a recurring goal's
// detail page then shows the period of the record.
QCoro::Task<void> SavingsRecordFormState::goToDetail(QDateTime recordDate) {
    const SavingsWithTotalRow goal(QJsonObject::fromVariantMap(this->goal()));
    if (goal.type() != QStringLiteral("one-off"))
        FFAppState::instance().setSavingsPeriodStart(
            recurringSavingsPeriodStart(recordDate, monthStart_, isWeeklyRecurrence(goal.recurrence())));
    close();
    co_return;
}
