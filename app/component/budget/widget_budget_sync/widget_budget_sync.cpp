/*
 * Keeps the widget's stored budget list in step with the signed-in user's budgets. A run loads the
 * inputs, computes the records, publishes them with latestChanged and writes their JSON to the
 * widget store. Flags shared by the calls let one run go at a time and space out unforced ones,
 * while the last written text prevents equal writes. On sign-out or a change of user, results
 * still in flight are dropped, and clear empties both memory and store.
 */
#include "component/budget/widget_budget_sync/widget_budget_sync.h"

#include "app_state.h"
#include "auth/supabase_auth/auth_util.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/budget/budget_progress/budget_progress_data.h"
#include "component/budget/budget_progress/budget_progress_inputs.h"
#include "component/budget/widget_budget_sync/widget_budget_json.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "platform/widget_store/widget_keys.h"
#include "platform/widget_store/widget_store.h"
#include "repositories/repository_registry.h"

namespace {

const QString kTag = QStringLiteral("[WidgetBudgetSync]");

}  // namespace

WidgetBudgetSync& WidgetBudgetSync::instance() {
    static WidgetBudgetSync sync;
    return sync;
}

void WidgetBudgetSync::reset() {
    latest_.reset();
    lastWritten_.reset();
    running_ = false;
    rerunForced_ = false;
    lastStartMs_.reset();
}

QCoro::Task<void> WidgetBudgetSync::syncOnceUploaded() {
    if (!loggedIn()) co_return;
    // Only the delays are counted, in steps of 750 ms: 26 of them make 19,500, still under the
    // limit, so it gives up after the 27th, at 20,250.
    constexpr int kPollMs = 750, kGiveUpMs = 20'000;
    for (int waited = 0;; waited += kPollMs) {
        int queued = 0;
        try {
            queued = co_await RepositoryRegistry::queuedUploadCount();
        } catch (const std::exception&) {
            break;  // no local database: nothing waits to go up
        }
        if (queued == 0) break;
        if (waited >= kGiveUpMs) {
            logLine(kTag, QStringLiteral("Upload queue still draining after 20s — syncing anyway"));
            break;
        }
        co_await delayMs(kPollMs);
    }
    // Forced, so the throttle cannot swallow the sync that follows the upload.
    co_await sync(true);
}

QCoro::Task<void> WidgetBudgetSync::sync(bool force) {
    const QString userId = signedInUserId();
    if (userId.isEmpty()) co_return;
    // A forced call during a run is remembered and an unforced one is dropped. Several forced
    // calls collapse into a single further run.
    if (running_) {
        if (force) rerunForced_ = true;
        co_return;
    }
    const qint64 nowMs = Clock::instance().nowMsSinceEpoch();
    if (!force && lastStartMs_ && nowMs - *lastStartMs_ < kThrottleMs) co_return;
    running_ = true;
    do {
        // Cleared before the run, not after it, so that a request arriving while runOnce waits
        // survives to the loop's condition.
        rerunForced_ = false;
        lastStartMs_ = Clock::instance().nowMsSinceEpoch();
        co_await runOnce(userId);
    } while (rerunForced_ && signedInUserId() == userId);
    running_ = false;
}

QCoro::Task<void> WidgetBudgetSync::runOnce(QString userId) {
    try {
        // One moment serves both the loading and the computing, so the two cannot land in
        // different budget periods around midnight.
        const QDateTime now = Clock::instance().now();
        const BudgetProgressInputs inputs = co_await loadBudgetProgressInputs(userId, std::nullopt, now);
        QList<BudgetMultiCatInputStruct> records =
            getBudgetMultiCatInputData(asLinkRows(inputs.rows), inputs.transactions, now, convertWithExchangeRates)
                .value_or(QList<BudgetMultiCatInputStruct>());
        // A user who signed out meanwhile gets no records of the one before.
        if (signedInUserId() != userId) co_return;
        latest_ = records;
        emit latestChanged();
        _write(WidgetBudgetJson::listText(records, FFAppState::instance().currency().symbol()));
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("Error syncing budgets: ") + QString::fromUtf8(e.what()));
        // Forgetting the start time lets the next unforced sync retry at once instead of waiting
        // out the throttle.
        lastStartMs_.reset();
    }
}

void WidgetBudgetSync::_write(const QString& text) {
    // Equal text skips the save, the new timestamp and the widget reload.
    if (lastWritten_ == text) return;
    WidgetStore& store = WidgetStore::instance();
    store.save(WidgetStore::Batch()
                   .set(WidgetKeys::budgets, text)
                   .set(WidgetKeys::budgetsUpdated, QString::number(Clock::instance().nowMsSinceEpoch())));
    // Set only after the save, so if saving throws, the next run does not take the text for
    // written. The reload comes after the save so that the widget finds the new data.
    lastWritten_ = text;
    store.reloadKind(WidgetKinds::budget);
    logLine(kTag, QStringLiteral("pushed %1 bytes").arg(text.size()));
}

QCoro::Task<void> WidgetBudgetSync::clear() {
    latest_.reset();
    // With the last text and start time forgotten, the next sync is neither throttled nor skipped,
    // even if it produces the same text as before.
    lastWritten_.reset();
    lastStartMs_.reset();
    emit latestChanged();
    try {
        WidgetStore& store = WidgetStore::instance();
        store.save(WidgetStore::Batch()
                       .set(WidgetKeys::budgets, QString())
                       .set(WidgetKeys::budgetsUpdated, QStringLiteral("0")));
        store.reloadKind(WidgetKinds::budget);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("Error clearing budgets: ") + QString::fromUtf8(e.what()));
    }
    co_return;
}
