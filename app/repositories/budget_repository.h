#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/budget_multi_wallet_flat_view.h"
#include "backend/supabase/database/tables/input_view.h"

class RepositoryRegistry;

// Budgets and the transactions that count towards them, read from the backend (budgets
// are not kept locally): the budget view with one row per budget, wallet and category,
// input_view for the transactions, and the budget table for deletions. Every method
// throws when the request fails.
class BudgetRepository {
public:
    using WalletIds = std::optional<QList<qint64>>;

    explicit BudgetRepository(RepositoryRegistry&) {}

    // The user's budget rows in the wallets (none or empty: every wallet), oldest first.
    QCoro::Task<QList<BudgetMultiWalletFlatViewRow>> queryBudgetRows(QString userId, WalletIds walletIds);
    // Every row of the user's budgets with these ids, their other wallets included.
    QCoro::Task<QList<BudgetMultiWalletFlatViewRow>> queryBudgetRowsByIds(QString userId,
                                                                                  QList<qint64> budgetIds);
    // Transactions dated from `from` on, in the categories and (none or empty: every) wallets.
    QCoro::Task<QList<InputViewRow>> queryTransactionsSince(QDateTime from, QList<qint64> categoryIds,
                                                                    WalletIds walletIds);
    // Transactions dated from `start` through `end`, newest first, then latest entered first.
    QCoro::Task<QList<InputViewRow>> queryPeriodTransactions(QDateTime start, QDateTime end,
                                                                     QList<qint64> categoryIds, WalletIds walletIds);
    // Deletes the budgets in one request; the backend removes their links.
    QCoro::Task<void> deleteBudgets(QList<qint64> budgetIds);
};
