#include "repositories/budget_repository.h"

#include "backend/supabase/database/null_safe_postgrest_filters.h"
#include "backend/supabase/database/tables/budget.h"

namespace {

using Filters = QList<qint64>;

PostgrestQuery& inIds(PostgrestQuery& query, const QString& column, const std::optional<Filters>& ids) {
    return NullSafePostgrestFilters::inFilterOrNull(query, column, ids);
}

}  // namespace

QCoro::Task<QList<BudgetMultiWalletFlatViewRow>> BudgetRepository::queryBudgetRows(QString userId,
                                                                                   WalletIds walletIds) {
    BudgetMultiWalletFlatViewTable::ApplyQuery filter = [userId, walletIds](PostgrestQuery query) {
        query.eq(QStringLiteral("user_id"), userId);
        inIds(query, QStringLiteral("wallet_id"), walletIds);
        return query.order(QStringLiteral("created_at"), true);
    };
    co_return co_await BudgetMultiWalletFlatViewTable().queryRows(std::move(filter));
}

QCoro::Task<QList<BudgetMultiWalletFlatViewRow>> BudgetRepository::queryBudgetRowsByIds(QString userId,
                                                                                        QList<qint64> budgetIds) {
    if (budgetIds.isEmpty()) co_return QList<BudgetMultiWalletFlatViewRow>{};
    BudgetMultiWalletFlatViewTable::ApplyQuery filter = [userId, budgetIds](PostgrestQuery query) {
        query.eq(QStringLiteral("user_id"), userId);
        inIds(query, QStringLiteral("budget_id"), budgetIds);
        return query.order(QStringLiteral("created_at"), true);
    };
    co_return co_await BudgetMultiWalletFlatViewTable().queryRows(std::move(filter));
}

QCoro::Task<QList<InputViewRow>> BudgetRepository::queryTransactionsSince(QDateTime from, QList<qint64> categoryIds,
                                                                          WalletIds walletIds) {
    InputViewTable::ApplyQuery filter = [from, categoryIds, walletIds](PostgrestQuery query) {
        NullSafePostgrestFilters::gteOrNull(query, QStringLiteral("date"), std::optional(from));
        inIds(query, QStringLiteral("category_id"), categoryIds);
        return inIds(query, QStringLiteral("wallet_id"), walletIds);
    };
    co_return co_await InputViewTable().queryRows(std::move(filter));
}

QCoro::Task<QList<InputViewRow>> BudgetRepository::queryPeriodTransactions(QDateTime start, QDateTime end,
                                                                           QList<qint64> categoryIds,
                                                                           WalletIds walletIds) {
    InputViewTable::ApplyQuery filter = [start, end, categoryIds, walletIds](PostgrestQuery query) {
        inIds(query, QStringLiteral("category_id"), categoryIds);
        NullSafePostgrestFilters::gteOrNull(query, QStringLiteral("date"), std::optional(start));
        NullSafePostgrestFilters::lteOrNull(query, QStringLiteral("date"), std::optional(end));
        inIds(query, QStringLiteral("wallet_id"), walletIds);
        query.order(QStringLiteral("date"), false, false);
        return query.order(QStringLiteral("created_at"), false, false);
    };
    co_return co_await InputViewTable().queryRows(std::move(filter));
}

QCoro::Task<void> BudgetRepository::deleteBudgets(QList<qint64> budgetIds) {
    if (budgetIds.isEmpty()) co_return;
    BudgetTable::ApplyQuery match = [budgetIds](PostgrestQuery query) {
        return inIds(query, QStringLiteral("id"), budgetIds);
    };
    co_await BudgetTable().delete_(std::move(match));
}
