#include "component/budget/widget_budget_sync/widget_budget_sync.h"

#include <algorithm>

#include "auth/supabase_auth/auth_util.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/budget/budget_progress/budget_progress_data.h"
#include "component/budget/budget_progress/budget_progress_inputs.h"
#include "component/budget/budget_progress/budget_spent_ratio.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "repositories/repository_registry.h"

namespace {

const QString kTag = QStringLiteral("[WidgetBudgetSync]");

QList<BudgetMultiCatInputStruct> forTheWidget(QList<BudgetMultiCatInputStruct> records) {
    std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
        return budgetSpentRatio(a.inputSum(), a.budgetAmount()) > budgetSpentRatio(b.inputSum(), b.budgetAmount());
    });
    if (records.size() > WidgetBudgetSync::kWidgetBudgetLimit) records.resize(WidgetBudgetSync::kWidgetBudgetLimit);
    return records;
}

}  // namespace

WidgetBudgetSync& WidgetBudgetSync::instance() {
    static WidgetBudgetSync sync;
    return sync;
}

void WidgetBudgetSync::setWidgetWriter(WidgetWriter writer) { writer_ = std::move(writer); }

void WidgetBudgetSync::reset() {
    latest_.reset();
    writer_ = {};
    running_ = false;
    lastStartMs_.reset();
}

QCoro::Task<void> WidgetBudgetSync::syncOnceUploaded() {
    if (!loggedIn()) co_return;
    constexpr int kPollMs = 750, kGiveUpMs = 20'000;
    for (int waited = 0; waited < kGiveUpMs; waited += kPollMs) {
        int queued = 0;
        try {
            queued = co_await RepositoryRegistry::queuedUploadCount();
        } catch (const std::exception&) {
            break;  // no local database: nothing waits to go up
        }
        if (queued == 0) break;
        co_await delayMs(kPollMs);
    }
    co_await sync(true);
}

QCoro::Task<void> WidgetBudgetSync::sync(bool force) {
    const QString userId = signedInUserId();
    if (userId.isEmpty() || running_) co_return;
    const qint64 nowMs = Clock::instance().nowMsSinceEpoch();
    if (!force && lastStartMs_ && nowMs - *lastStartMs_ < kThrottleMs) co_return;
    running_ = true;
    lastStartMs_ = nowMs;
    try {
        const QDateTime now = Clock::instance().now();
        const BudgetProgressInputs inputs = co_await loadBudgetProgressInputs(userId, std::nullopt, now);
        QList<BudgetMultiCatInputStruct> records =
            getBudgetMultiCatInputData(asLinkRows(inputs.rows), inputs.transactions, now, convertWithExchangeRates)
                .value_or(QList<BudgetMultiCatInputStruct>());
        // A user who signed out meanwhile gets no records of the one before.
        if (signedInUserId() == userId) {
            latest_ = records;
            emit latestChanged();
            if (writer_) co_await writer_(forTheWidget(std::move(records)));
        }
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("Error syncing budgets: ") + QString::fromUtf8(e.what()));
        lastStartMs_.reset();
    }
    running_ = false;
}

QCoro::Task<void> WidgetBudgetSync::clear() {
    latest_.reset();
    emit latestChanged();
    try {
        if (writer_) co_await writer_({});
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("Error clearing budgets: ") + QString::fromUtf8(e.what()));
    }
}
