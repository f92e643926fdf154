/*
 * Shows a one-off goal with its full deposit history and keeps the stored completion in step with
 * it. After the goal is read, whenGoalRead loads the deposits, and only then does runCompletion
 * compare their sum with the target, write the outcome and start the celebration. The completion
 * time found there feeds both the pills and the share card.
 */
#include "app_pages/goals/savings/savings_detail_one_off/savings_detail_one_off_widget_state.h"

#include <QPointer>

#include "backend/supabase/database/supa_serialize.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/period_functions.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "repositories/goal_repository.h"
#include "app_pages/goals/common/goal_rows.h"
#include "repositories/repository_registry.h"

QVariantList SavingsDetailOneOffWidgetState::pills() const {
    const FFLocalizations l = FFLocalizations::of();
    const QString language = l.languageCode();
    QVariantList pills;
    auto pill = [&](const QString& icon, const char* key, const QString& value) {
        pills.append(QVariantMap{{QStringLiteral("icon"), icon},
                                 {QStringLiteral("label"), l.getText(QLatin1String(key)) + QStringLiteral("  ")},
                                 {QStringLiteral("value"), value}});
    };
    const QString pattern = QStringLiteral("yMMMd");
    // goal() returns a temporary; binding it to a const reference keeps it alive to the end of the
    // method.
    const SavingsWithTotalRow& g = goal();
    if (g.createdAt()) pill(QStringLiteral("schedule"), "goal_detail.started", dateTimeFormat(pattern, g.createdAt(), language));
    if (g.achieveDate()) pill(QStringLiteral("flag"), "goal_detail.target", dateTimeFormat(pattern, g.achieveDate(), language));
    // completedAt_ is filled by runCompletion, not from the goal row directly, so the completed
    // pill appears only after that write. It takes the place of the days left.
    if (completedAt_) {
        pill(QStringLiteral("check_circle"), "goal_detail.completed", dateTimeFormat(pattern, completedAt_, language));
    } else if (g.achieveDate()) {
        const int days = dateMinusCurrent(g.achieveDate());
        // A count of 0 still gets a pill; a negative count, for a target date gone by, gets none.
        if (days >= 0) pill(QStringLiteral("timer"), "goal_detail.days_left", QString::number(days));
    }
    return pills;
}

std::optional<QDateTime> SavingsDetailOneOffWidgetState::sharedCompletion() const {
    // The current time stands in while no completion is known, so the result is never empty.
    return completedAt_.value_or(Clock::instance().now());
}

QCoro::Task<QList<QJsonObject>> SavingsDetailOneOffWidgetState::queryRecords() {
    co_return rowObjects(co_await RepositoryRegistry::instance().goals().queryGoalHistory(goalId(),
                                                                                        std::nullopt, std::nullopt));
}

QCoro::Task<void> SavingsDetailOneOffWidgetState::whenGoalRead() {
    QPointer<SavingsDetailOneOffWidgetState> self(this);
    // Wallets load alongside; the completion check waits for the deposits alone.
    startTask(loadWallets(), tag());
    co_await reload();
    // Without shown deposits the sum could be too low, and the goal would be written back as not
    // completed.
    if (!self || !recordsShown()) co_return;
    co_await runCompletion();
}

// The stored flag follows the deposits; a goal without a target above 0 is left alone.
QCoro::Task<void> SavingsDetailOneOffWidgetState::runCompletion() {
    QPointer<SavingsDetailOneOffWidgetState> self(this);
    const qint64 id = goal().id().value_or(0);
    const double t = target();
    if (t <= 0) co_return;
    GoalRepository& records = RepositoryRegistry::instance().goals();
    try {
        // Reaching the target exactly is enough: 500 saved of 500 completes the goal, while 480
        // reopens it.
        if (saved() >= t) {
            QJsonObject columns;
            columns.insert(QStringLiteral("completed"), true);
            // A stored completion time is kept and left out of the update, so later visits don't
            // move it; only a goal without one gets the current time.
            std::optional<QDateTime> at = goal().completedAt();
            if (!at) {
                at = Clock::instance().now();
                columns.insert(QStringLiteral("completed_at"), supaSerialize(at));
            }
            co_await records.updateSavings(id, columns);
            if (!self) co_return;
            // Set after the write has succeeded, so a failed update shows no completed pill.
            completedAt_ = at;
            emit recordsChanged();
        } else {
            QJsonObject open;
            open.insert(QStringLiteral("completed"), false);
            // A default QJsonValue is an explicit null, which clears the column; leaving the key
            // out would not mention it in the update at all.
            open.insert(QStringLiteral("completed_at"), QJsonValue());
            co_await records.updateSavings(id, open);
        }
    } catch (const std::exception& e) {
        logLine(tag(), QStringLiteral("completion failed: ") + QString::fromUtf8(e.what()));
        co_return;
    }
    if (!self) co_return;
    // Reached after either update, but not after a failed one.
    co_await celebrateReachedGoals();
}
