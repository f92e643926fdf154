/*
 * Supplies two asynchronous steps around a record's save: reading the profile's month start, and
 * leaving for the goal's detail page afterwards. The first fills monthStart_, which the second
 * uses to work out the period a recurring goal opens on. Failed reads are logged and don't stop
 * the flow.
 */
#include "app_pages/savings/savings_record_form/savings_record_form_state.h"

#include <QPointer>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/custom_functions/recurring_savings_period.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/serialization_util.h"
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
        // The page can be destroyed while the query runs, so self is tested before the member is
        // written. Without a profile or a month start, monthStart_ stays empty.
        if (self && profile && profile->monthStart()) monthStart_ = int(*profile->monthStart());
    } catch (const std::exception& e) {
        // A monthly goal's period then starts on day 1.
        logLine(kTag, QStringLiteral("profile failed: ") + QString::fromUtf8(e.what()));
    }
}

// The goal read again carries the new total; the detail page replaces the stack.
QCoro::Task<void> SavingsRecordFormState::goToDetail(QDateTime recordDate) {
    QPointer<SavingsRecordFormState> self(this);
    std::optional<SavingsWithTotalRow> goal;
    try {
        goal = co_await RepositoryRegistry::instance().linkedRecords().querySavingsById(goalId());
    } catch (const std::exception& e) {
        // The record is written; the detail page reads the goal itself.
        logLine(kTag, QStringLiteral("goal re-read failed: ") + QString::fromUtf8(e.what()));
    }
    // With the page gone during the read, navigating now would pull the user away from wherever
    // they went.
    if (!self) co_return;
    // Falls back to the goal the page holds when the read failed or found nothing. this-> is
    // needed because the local goal hides the member function.
    if (!goal) goal = SavingsWithTotalRow(QJsonObject::fromVariantMap(this->goal()));
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) co_return;
    const AppRouter::Query query{
        {QStringLiteral("savings"), serializeParam(*goal, ParamType::SupabaseRow).value_or(QString())}};
    if (goal->type() == QStringLiteral("one-off")) {
        router->goNamed(QStringLiteral("SavingsDetailOneOff"), query);
        co_return;
    }
    // Set before the route changes, so the period is already in the app state when the detail page
    // is built.
    FFAppState::instance().setSavingsPeriodStart(
        recurringSavingsPeriodStart(recordDate, monthStart_, isWeeklyRecurrence(goal->recurrence())));
    router->goNamed(QStringLiteral("SavingsDetailRecurring"), query);
}
