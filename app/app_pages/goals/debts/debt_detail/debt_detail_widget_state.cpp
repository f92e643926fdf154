/*
 * Shows one debt with its repayments and keeps its stored completion in step with them. Once the
 * goal is read, whenGoalRead loads the records and then runs runCompletion, which sets clearedAt_
 * for the pills and the share card. What is paid is summed from the loaded records, so the figures
 * depend on that order.
 */
#include "app_pages/goals/debts/debt_detail/debt_detail_widget_state.h"

#include <QPointer>

#include "app_pages/goals/common/goal_rows.h"
#include "backend/supabase/database/tables/debt_with_total.h"
#include "backend/supabase/database/tables/input_debt_view.h"
#include "component/common/day_headed_list/day_headed_rows.h"
#include "component/common/goal_detail/goal_detail_texts.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "repositories/debt_cleared.h"
#include "repositories/goal_repository.h"
#include "repositories/repository_registry.h"

DebtDetailWidgetState::DebtDetailWidgetState(QObject* parent) : GoalDetailState(GoalKindId::Debt, parent) {}

double DebtDetailWidgetState::paid() const {
    double sum = 0;
    // A record without an amount adds 0.
    for (const QJsonObject& record : recordObjects()) sum += InputDebtViewRow(record).amount().value_or(0);
    return sum;
}

double DebtDetailWidgetState::owed() const { return DebtWithTotalRow(goalRow()).achieveAmount().value_or(0); }

// Before the records are shown the sum says nothing about the debt, so it does not count as
// cleared yet.
bool DebtDetailWidgetState::cleared() const { return recordsShown() && isDebtCleared(owed(), paid()); }

QVariantMap DebtDetailWidgetState::figures() const {
    return goalDetailFigures(paid(), owed(), cleared(), DebtWithTotalRow(goalRow()).currencySymbol().value_or(QString()));
}

QVariantList DebtDetailWidgetState::pills() const {
    const DebtWithTotalRow debt(goalRow());
    return goalDetailPills(debt.createdAt(), debt.achieveDate(), clearedAt_,
                           {QStringLiteral("flag"), QStringLiteral("calendar_today"), QStringLiteral("check_circle"),
                            QStringLiteral("schedule"), QStringLiteral("debt_detail.cleared")});
}

QVariantList DebtDetailWidgetState::rows() const {
    QVariantList rows;
    // Runs parallel to rows, one date for each row. A record without a date adds an invalid one,
    // as skipping it would put later rows under the wrong day.
    QList<QDateTime> dates;
    for (const QJsonObject& record : recordObjects()) {
        const InputDebtViewRow r(record);
        rows.append(goalHistoryRow(r.item().value_or(QString()), r.amount().value_or(0),
                                   r.linkingTransferId().value_or(0) != 0, r.walletName().value_or(QString()),
                                   r.debtCurrencySymbol().value_or(QString())));
        dates.append(r.date().value_or(QDateTime()));
    }
    return withDayHeadings(rows, dates, FFLocalizations::of().languageCode());
}

QCoro::Task<std::optional<QJsonObject>> DebtDetailWidgetState::queryGoal(qint64 id) {
    const std::optional<DebtWithTotalRow> debt = co_await RepositoryRegistry::instance().goals().queryDebtById(id);
    co_return debt ? std::optional<QJsonObject>(debt->data()) : std::nullopt;
}

QCoro::Task<QList<QJsonObject>> DebtDetailWidgetState::queryRecords() {
    co_return rowObjects(co_await RepositoryRegistry::instance().goals().queryDebtRecordsOf(goalId()));
}

QCoro::Task<void> DebtDetailWidgetState::whenGoalRead() {
    // The page may close while a query runs, which destroys this object; the pointer then turns
    // null and the code after the await must not touch members.
    QPointer<DebtDetailWidgetState> self(this);
    // The wallets load alongside and are not waited for, so they do not hold up the records.
    startTask(loadWallets(), tag());
    co_await reload();
    if (!self || !recordsShown()) co_return;
    co_await runCompletion();
}

// The stored flags follow the repayments, written only when they change; the moment a
// debt was first found cleared stays while it is.
QCoro::Task<void> DebtDetailWidgetState::runCompletion() {
    QPointer<DebtDetailWidgetState> self(this);
    const bool nowCleared = cleared();
    const bool storedCleared = goalRow().value(QStringLiteral("completed")).toBool();
    const std::optional<QDateTime> storedAt = DebtWithTotalRow(goalRow()).completedAt();
    // A stored time wins over the clock, and an open debt has none.
    clearedAt_ = nowCleared ? storedAt.value_or(Clock::instance().now()) : std::optional<QDateTime>();
    // Announced before the write, so the page shows the new state without waiting for the
    // database.
    emit recordsChanged();
    // The flag and its time are checked together: a cleared debt stored as completed but without a
    // time is written again, and so is an open one with a leftover time. When both already agree,
    // opening the page writes nothing.
    const bool changed = nowCleared ? !storedCleared || !storedAt : storedCleared || storedAt.has_value();
    if (changed) {
        try {
            co_await RepositoryRegistry::instance().goals().setDebtCompletion(goalId(), nowCleared, clearedAt_);
        } catch (const std::exception& e) {
            logLine(tag(), QStringLiteral("completion failed: ") + QString::fromUtf8(e.what()));
            // A failed write ends here without a celebration; the completion is compared again the
            // next time this runs.
            co_return;
        }
    }
    if (!self) co_return;
    // Named first: g++ 12 destroys a temporary made inside a co_await expression twice.
    const QStringList keys{QStringLiteral("debt:") + QString::number(goalId())};
    // Reached even when nothing had to be written. The key names the goal, for example "debt:7"
    // for id 7.
    co_await celebrate(keys);
}

void DebtDetailWidgetState::shareAchievement() {
    if (!cleared()) return;
    // The current time stands in when the repayments already clear the debt but runCompletion has
    // not yet set clearedAt_.
    openShareCard(paid(), owed(), clearedAt_.value_or(Clock::instance().now()));
}
