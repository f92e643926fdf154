#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "repositories/backend_source.h"

#include <QJsonObject>

#include "backend/supabase/database/tables/budget_category_links_flat_view.h"
#include "backend/supabase/database/tables/budget_multi_wallet_flat_view.h"
#include "backend/supabase/database/tables/category.h"
#include "backend/supabase/database/tables/input_view.h"

class RepositoryRegistry;

// Budgets and the transactions that count towards them: the budgets from the backend
// (they are not kept locally), the budget view with one row per budget, wallet and
// category, and the budget table with its link tables for writes; the transactions
// through the transactions repository, from wherever it reads them. Every method throws when the request fails; a write that fails part-way
// leaves what was there before (as far as the backend still answers).
class BudgetRepository {
public:
    using WalletIds = std::optional<QList<qint64>>;

    explicit BudgetRepository(RepositoryRegistry& registry);

    // The user's budget rows in the wallets (none or empty: every wallet), oldest first.
    QCoro::Task<QList<BudgetMultiWalletFlatViewRow>> queryBudgetRows(QString userId, WalletIds walletIds);
    // Every row of the user's budgets with these ids, their other wallets included.
    QCoro::Task<QList<BudgetMultiWalletFlatViewRow>> queryBudgetRowsByIds(QString userId,
                                                                                  QList<qint64> budgetIds);
    // The user's budgets made and started by the moment (local), one row per budget,
    // wallet and category.
    QCoro::Task<QList<BudgetCategoryLinksFlatViewRow>> queryBudgetsRunningBy(QString userId, QDateTime day);
    // Transactions dated from the day of `from` on, in the categories (none: no rows) and
    // (none or empty: every) wallets.
    QCoro::Task<QList<InputViewRow>> queryTransactionsSince(QDateTime from, QList<qint64> categoryIds,
                                                                    WalletIds walletIds);
    // Transactions dated on the days of `start` through `end`, both whole, newest first, then
    // latest entered first.
    QCoro::Task<QList<InputViewRow>> queryPeriodTransactions(QDateTime start, QDateTime end,
                                                                     QList<qint64> categoryIds, WalletIds walletIds);
    // Deletes the budgets in one request; the backend removes their links.
    QCoro::Task<void> deleteBudgets(QList<qint64> budgetIds);

    // What a budget links beside its row: the wallets it covers and the category rows
    // it counts, each written once in the order given.
    struct Links {
        QList<qint64> walletIds;
        QList<qint64> categoryIds;
    };
    // Inserts the budget row (owned by the signed-in user), then its links; when a link fails the new row is
    // deleted again (its links go with it). The new budget's id.
    QCoro::Task<qint64> createBudget(QJsonObject row, Links links);
    // Sets the columns of the budget and replaces its links: the new links are written
    // first, then the old ones deleted by id, then the row updated. When a step fails,
    // the new links are removed and any old ones already deleted are written again.
    QCoro::Task<void> replaceBudget(qint64 budgetId, QJsonObject columns, Links links);
    // The wallets the budget is linked to, as the backend returns them.
    QCoro::Task<QList<qint64>> queryWalletLinks(qint64 budgetId);
    // The category rows of these wallets, oldest first.
    QCoro::Task<QList<CategoryRow>> queryCategoriesOfWallets(QList<qint64> walletIds);

private:
    RepositoryRegistry& registry_;
    BackendSource backend_;
};
