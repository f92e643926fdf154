/*
 * Gathers what budget progress is computed from, in up to three requests. The first finds the
 * budgets in the given wallets, the second reads all rows of those budgets, and the third reads
 * transactions, bounded by the dates, categories and wallets found in the second. Each request
 * needs values from the one before, so they run in turn.
 */
#include "component/budget/budget_progress/budget_progress_inputs.h"

#include <QSet>

#include "component/budget/budget_progress/budget_progress_data.h"
#include "repositories/budget_repository.h"
#include "repositories/repository_registry.h"
#include "services/currency/exchange_rate_service.h"

namespace {

// The list keeps the order of first appearance while the set only answers membership: 7, 3, 7
// gives 7, 3.
QList<qint64> distinct(const QList<qint64>& values) {
    QList<qint64> out;
    QSet<qint64> seen;
    for (qint64 v : values) {
        if (!seen.contains(v)) {
            seen.insert(v);
            out.append(v);
        }
    }
    return out;
}

}  // namespace

QList<BudgetCategoryLinksFlatViewRow> asLinkRows(const QList<BudgetMultiWalletFlatViewRow>& rows) {
    QList<BudgetCategoryLinksFlatViewRow> out;
    out.reserve(rows.size());
    for (const auto& row : rows) out.append(BudgetCategoryLinksFlatViewRow(row.data()));
    return out;
}

std::optional<double> convertWithExchangeRates(const QString& from, const QString& to, double amount) {
    return ExchangeRateService::instance().convert(from, to, amount);
}

QCoro::Task<BudgetProgressInputs> loadBudgetProgressInputs(QString userId, std::optional<QList<qint64>> wallets,
                                                           QDateTime now) {
    BudgetRepository& budgets = RepositoryRegistry::instance().budget();
    BudgetProgressInputs inputs;
    const QList<BudgetMultiWalletFlatViewRow> inScope = co_await budgets.queryBudgetRows(userId, wallets);
    // Without budgets both lists stay empty and the later requests are skipped.
    if (inScope.isEmpty()) co_return inputs;
    QList<qint64> budgetIds;
    for (const auto& row : inScope) budgetIds.append(row.budgetId().value_or(0));
    inputs.rows = co_await budgets.queryBudgetRowsByIds(userId, distinct(budgetIds));
    QList<qint64> categoryIds, walletIds;
    for (const auto& row : inputs.rows) {
        if (const auto id = row.categoryId()) categoryIds.append(*id);
        if (const auto id = row.walletId()) walletIds.append(*id);
    }
    // From the earliest start of the budgets' current periods, that day included.
    const auto periods = getBudgetMultiCatInputData(asLinkRows(inputs.rows), std::nullopt, now);
    // The records above were computed without transactions and serve only for their start dates.
    // With starts of 1 March and 15 February, the request reaches back to 15 February.
    std::optional<QDateTime> earliest;
    for (const auto& record : periods.value_or(QList<BudgetMultiCatInputStruct>())) {
        if (const auto start = record.startDate(); start && (!earliest || *start < *earliest)) earliest = start;
    }
    // Transactions count only through a category, so without one, or without a start date, there
    // is nothing to ask for.
    if (earliest && !categoryIds.isEmpty())
        inputs.transactions = co_await budgets.queryTransactionsSince(*earliest, distinct(categoryIds), distinct(walletIds));
    co_return inputs;
}
