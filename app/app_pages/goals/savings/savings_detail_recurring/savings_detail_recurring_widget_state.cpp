/*
 * Shows a recurring goal one period at a time, with the app state holding the period's start. The
 * period's end, its name and the deposit query are all derived from that start, so a step changes
 * it first and reloads afterwards. The profile's month start is used for stepping and for telling
 * whether the period is the current one, but not for the end of the period shown.
 */
#include "app_pages/goals/savings/savings_detail_recurring/savings_detail_recurring_widget_state.h"

#include <QPointer>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/local_day_start.h"
#include "kivo/custom_functions/recurring_savings_period.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "l10n/app_strings.h"
#include "repositories/goal_repository.h"
#include "repositories/profile_repository.h"
#include "app_pages/goals/common/goal_rows.h"
#include "repositories/repository_registry.h"

SavingsDetailRecurringWidgetState::SavingsDetailRecurringWidgetState(QObject* parent) : SavingsDetailState(parent) {
    // The period's name and caption follow the language and the goal's recurrence.
    connect(this, &SavingsDetailState::goalChanged, this, &SavingsDetailRecurringWidgetState::periodChanged);
}

bool SavingsDetailRecurringWidgetState::isWeekly() const { return isWeeklyRecurrence(goal().recurrence()); }

QDateTime SavingsDetailRecurringWidgetState::periodStart() const { return FFAppState::instance().savingsPeriodStart(); }

// A monthly period ends the day before its own day of the next month, whatever the
// month start says, so a period opened from elsewhere is shown whole.
QDateTime SavingsDetailRecurringWidgetState::periodEnd() const {
    const QDateTime start = periodStart();
    // The day is taken from the local date, since the same instant can fall on another day in UTC.
    // A monthly period starting on 15 March therefore ends on 14 April.
    return recurringSavingsPeriodEnd(start, start.toLocalTime().date().day(), isWeekly());
}

bool SavingsDetailRecurringWidgetState::isCurrentPeriod() const {
    return isCurrentSavingsPeriod(periodStart(), Clock::instance().now(), monthStart_, isWeekly());
}

QString SavingsDetailRecurringWidgetState::chipText() const {
    const QString recurrence = goal().recurrence().value_or(QString());
    // A null or empty recurrence leaves the bare label, without a dangling separator.
    const QString recurring = FFLocalizations::of().getText(QStringLiteral("savings.recurring"));
    // The recurrence as stored, not translated.
    return recurrence.isEmpty() ? recurring : recurring + QStringLiteral(" · ") + recurrence;
}

QString SavingsDetailRecurringWidgetState::periodName() const {
    const QString language = FFLocalizations::of().languageCode();
    const QDateTime start = periodStart();
    // A monthly period is named by the month it starts in, even when it runs into the next; a
    // weekly one shows its first and last day.
    if (!isWeekly()) return dateTimeFormat(QStringLiteral("yMMM"), start, language);
    return dateTimeFormat(QStringLiteral("MMMd"), start, language) + QStringLiteral(" – ") +
           dateTimeFormat(QStringLiteral("MMMd"), periodEnd(), language);
}

QString SavingsDetailRecurringWidgetState::periodCaption() const {
    return isCurrentPeriod() ? AppStrings::thisPeriod() : AppStrings::period();
}

QString SavingsDetailRecurringWidgetState::allTimeText() const { return goalMoney(goal().totalAmount().value_or(0)); }

void SavingsDetailRecurringWidgetState::stepPeriod(int steps) {
    // Has to precede the signal and the reload, as periodName and queryRecords both read the start
    // back from the app state.
    FFAppState::instance().setSavingsPeriodStart(
        recurringSavingsPeriodStep(periodStart(), monthStart_, isWeekly(), steps));
    // The new name and caption show at once, without waiting for the deposits.
    emit periodChanged();
    startTask(reload(), tag());
}

QCoro::Task<QList<QJsonObject>> SavingsDetailRecurringWidgetState::queryRecords() {
    // The bound is the local start of the day after the period's last day. For a period ending on
    // 14 April it is 15 April at 00:00, so deposits made during the 14th still lie before it;
    // using the end date's own midnight would cut them off.
    const QDateTime until = localDayStart(periodEnd().toLocalTime().date().addDays(1));
    co_return rowObjects(co_await RepositoryRegistry::instance().goals().queryGoalHistory(goalId(),
                                                                                        periodStart(), until));
}

QCoro::Task<void> SavingsDetailRecurringWidgetState::whenGoalRead() {
    QPointer<SavingsDetailRecurringWidgetState> self(this);
    // The deposits load as a separate task while the wallets and then the profile are awaited
    // here.
    startTask(reload(), tag());
    co_await loadWallets();
    if (!self) co_return;
    const bool profile = co_await loadMonthStart();
    // The celebration waits for both the wallets and the profile; if either failed, it is skipped
    // for this opening.
    if (!self || !walletsLoaded() || !profile) co_return;
    // The month start just read can change whether the shown period is the current one, and with
    // it the caption.
    emit periodChanged();
    co_await celebrateReachedGoals();
}

QCoro::Task<bool> SavingsDetailRecurringWidgetState::loadMonthStart() {
    QPointer<SavingsDetailRecurringWidgetState> self(this);
    try {
        const std::optional<ProfileRow> profile =
            co_await RepositoryRegistry::instance().profile().queryCurrent(signedInUserId());
        // A profile without a month start is still a successful read: monthStart_ stays unset and
        // the result is true. Only an exception gives false.
        if (self && profile && profile->monthStart()) monthStart_ = int(*profile->monthStart());
        co_return true;
    } catch (const std::exception& e) {
        // Months then start on day 1.
        if (self) logLine(tag(), QStringLiteral("profile failed: ") + QString::fromUtf8(e.what()));
    }
    co_return false;
}
