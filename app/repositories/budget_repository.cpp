/*
 * Reads a user's budgets from two flat views, passes transaction and category reads on to sibling
 * repositories, and writes a budget over three tables: its row, its wallet links and its category
 * links. Those writes are separate requests with no transaction around them, so createBudget and
 * replaceBudget undo by hand. insertLinks notes the id of each link row it makes, and a failure is
 * held while the undo runs and then thrown on to the caller. Errors from the undo itself are
 * logged instead.
 */
#include "repositories/budget_repository.h"

#include "backend/supabase/database/row_date_text.h"
#include "repositories/repository_registry.h"

#include "backend/supabase/database/null_safe_postgrest_filters.h"
#include "backend/supabase/database/supa_serialize.h"
#include "backend/supabase/database/tables/budget.h"
#include "backend/supabase/database/tables/budget_category_links.h"
#include "backend/supabase/database/tables/budget_wallet_links.h"
#include "kivo/util/log.h"
#include "repositories/category_repository.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/row_owner.h"

#include <exception>

namespace {

using Filters = QList<qint64>;

// Changes the query in place, so callers may ignore the returned reference. An absent or empty
// list adds no condition, which queryBudgetRows relies on for "every wallet"; a caller for whom an
// empty list means no rows has to return before calling this.
PostgrestQuery& inIds(PostgrestQuery& query, const QString& column, const std::optional<Filters>& ids) {
    return NullSafePostgrestFilters::inFilterOrNull(query, column, ids);
}

}  // namespace

BudgetRepository::BudgetRepository(RepositoryRegistry& registry)
    : registry_(registry),
      backend_(registry.backendSourceFor({QStringLiteral("budget"), QStringLiteral("budget_wallet_links"),
                                          QStringLiteral("budget_category_links"),
                                          QStringLiteral("budget_multi_wallet_flat_view"),
                                          QStringLiteral("budget_category_links_flat_view")})) {}

QCoro::Task<QList<BudgetCategoryLinksFlatViewRow>> BudgetRepository::queryBudgetsRunningBy(QString userId,
                                                                                           QDateTime day) {
    // created_at is compared in UTC, the start date in the local time given. At 01:00 on 5 March
    // in UTC+2 the first limit is 23:00 on 4 March; using that for the start date too would leave
    // out a budget that starts on 5 March.
    const QJsonValue created = supaSerialize(day.toUTC());
    const QJsonValue started = supaSerialize(day);
    BudgetCategoryLinksFlatViewTable::ApplyQuery running = [userId, created, started](PostgrestQuery q) {
        return q.eq(QStringLiteral("user_id"), userId)
            .lte(QStringLiteral("created_at"), created)
            .lte(QStringLiteral("budget_start_date"), started);
    };
    co_return co_await backend_.table<BudgetCategoryLinksFlatViewTable>().queryRows(std::move(running));
}

QCoro::Task<QList<BudgetMultiWalletFlatViewRow>> BudgetRepository::queryBudgetRows(QString userId,
                                                                                   WalletIds walletIds) {
    BudgetMultiWalletFlatViewTable::ApplyQuery filter = [userId, walletIds](PostgrestQuery query) {
        query.eq(QStringLiteral("user_id"), userId);
        // The filter works on view rows, not on whole budgets: a budget in wallets 1 and 2, asked
        // for with wallet 1, comes back without its wallet 2 rows. queryBudgetRowsByIds fetches
        // the full set.
        inIds(query, QStringLiteral("wallet_id"), walletIds);
        return query.order(QStringLiteral("created_at"), true);
    };
    co_return co_await backend_.table<BudgetMultiWalletFlatViewTable>().queryRows(std::move(filter));
}

QCoro::Task<QList<BudgetMultiWalletFlatViewRow>> BudgetRepository::queryBudgetRowsByIds(QString userId,
                                                                                        QList<qint64> budgetIds) {
    // Without this return an empty list would put no condition on budget_id and fetch all the
    // user's budgets.
    if (budgetIds.isEmpty()) co_return QList<BudgetMultiWalletFlatViewRow>{};
    BudgetMultiWalletFlatViewTable::ApplyQuery filter = [userId, budgetIds](PostgrestQuery query) {
        query.eq(QStringLiteral("user_id"), userId);
        inIds(query, QStringLiteral("budget_id"), budgetIds);
        return query.order(QStringLiteral("created_at"), true);
    };
    co_return co_await backend_.table<BudgetMultiWalletFlatViewTable>().queryRows(std::move(filter));
}

// Read where the transactions repository reads them: the local copy when input is local.
QCoro::Task<QList<InputViewRow>> BudgetRepository::queryTransactionsSince(QDateTime from, QList<qint64> categoryIds,
                                                                          WalletIds walletIds) {
    // The invalid QDateTime stands for no end date; queryPeriodTransactions makes the same call
    // with a real one.
    co_return co_await registry_.input().queryInputViewByCategories(categoryIds, from, QDateTime(), walletIds);
}

QCoro::Task<QList<InputViewRow>> BudgetRepository::queryPeriodTransactions(QDateTime start, QDateTime end,
                                                                           QList<qint64> categoryIds,
                                                                           WalletIds walletIds) {
    co_return co_await registry_.input().queryInputViewByCategories(categoryIds, start, end, walletIds);
}

QCoro::Task<void> BudgetRepository::deleteBudgets(QList<qint64> budgetIds) {
    // This guard must stay ahead of the delete: inIds adds no condition for an empty list, so the
    // request would no longer be limited to chosen budgets. deleteById has the same guard for
    // links.
    if (budgetIds.isEmpty()) co_return;
    BudgetTable::ApplyQuery match = [budgetIds](PostgrestQuery query) {
        return inIds(query, QStringLiteral("id"), budgetIds);
    };
    co_await backend_.table<BudgetTable>().delete_(std::move(match));
}

namespace {

const QString kTag = QStringLiteral("[BudgetRepository]");

// The link rows written for one budget, by table.
struct WrittenLinks {
    // These are the ids of the link rows, not of the wallets or categories they point to, so an
    // undo can tell a new link from an older one to the same wallet.
    QList<qint64> walletLinkIds;
    QList<qint64> categoryLinkIds;
};

QJsonObject linkRow(qint64 budgetId, const QString& column, qint64 value) {
    QJsonObject row;
    row.insert(QStringLiteral("budget_id"), budgetId);
    row.insert(column, value);
    return row;
}

// Writes the links one request at a time, recording each row as it is made so that a
// failure part-way can be undone.
QCoro::Task<void> insertLinks(const BackendSource& backend, qint64 budgetId, BudgetRepository::Links links,
                              WrittenLinks* written) {
    for (qint64 walletId : links.walletIds) {
        const BudgetWalletLinksRow row =
            co_await backend.table<BudgetWalletLinksTable>().insert(linkRow(budgetId, QStringLiteral("wallet_id"), walletId));
        // Noted straight after each insert, in the caller's object, so the list survives an
        // exception. If the third insert throws, the first two ids are there to be undone. The
        // pointer has to stay valid until the task ends.
        written->walletLinkIds.append(row.id());
    }
    for (qint64 categoryId : links.categoryIds) {
        const BudgetCategoryLinksRow row =
            co_await backend.table<BudgetCategoryLinksTable>().insert(linkRow(budgetId, QStringLiteral("category_id"), categoryId));
        written->categoryLinkIds.append(row.id());
    }
}

template <typename Table>
QCoro::Task<void> deleteById(const BackendSource& backend, QList<qint64> ids) {
    if (ids.isEmpty()) co_return;
    typename Table::ApplyQuery match = [ids](PostgrestQuery query) {
        return inIds(query, QStringLiteral("id"), ids);
    };
    co_await backend.template table<Table>().delete_(std::move(match));
}

// Undoing is best effort: the failure that made it necessary is the one reported.
QCoro::Task<void> removeLinks(const BackendSource& backend, WrittenLinks links) {
    try {
        co_await deleteById<BudgetWalletLinksTable>(backend, links.walletLinkIds);
        co_await deleteById<BudgetCategoryLinksTable>(backend, links.categoryLinkIds);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("new links not removed: ") + QString::fromUtf8(e.what()));
    }
}

}  // namespace

QCoro::Task<qint64> BudgetRepository::createBudget(QJsonObject row, Links links) {
    // Stands outside the try block because a failure here has left no row to undo.
    const BudgetRow created = co_await backend_.table<BudgetTable>().insert(withSignedInOwner(std::move(row)));
    const qint64 budgetId = created.id();
    WrittenLinks written;
    // C++ does not allow co_await inside a catch handler, so the exception is kept here and the
    // cleanup runs after the block.
    std::exception_ptr failure;
    try {
        co_await insertLinks(backend_, budgetId, links, &written);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return budgetId;
    QList<qint64> newBudget;
    newBudget.append(budgetId);
    try {
        // Deleting the budget also takes its links, so the ids in written are not needed here.
        co_await deleteBudgets(newBudget);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("new budget not removed: ") + QString::fromUtf8(e.what()));
    }
    std::rethrow_exception(failure);
}

QCoro::Task<void> BudgetRepository::replaceBudget(qint64 budgetId, QJsonObject columns, Links links) {
    BudgetWalletLinksTable::ApplyQuery ofWallets = [budgetId](PostgrestQuery query) {
        return query.eq(QStringLiteral("budget_id"), budgetId);
    };
    // Both sets of old links are read before the first write; a failure up to that point can go
    // straight to the caller with nothing changed.
    const QList<BudgetWalletLinksRow> oldWallets = co_await backend_.table<BudgetWalletLinksTable>().queryRows(std::move(ofWallets));
    BudgetCategoryLinksTable::ApplyQuery ofCategories = [budgetId](PostgrestQuery query) {
        return query.eq(QStringLiteral("budget_id"), budgetId);
    };
    const QList<BudgetCategoryLinksRow> oldCategories =
        co_await backend_.table<BudgetCategoryLinksTable>().queryRows(std::move(ofCategories));
    Links old;
    QList<qint64> oldWalletLinkIds, oldCategoryLinkIds;
    for (const auto& r : oldWallets) {
        // The row id is for deleting the old link, the wallet id for writing it again if a later
        // step fails.
        oldWalletLinkIds.append(r.id());
        if (const auto w = r.getField<qint64>(QStringLiteral("wallet_id"))) old.walletIds.append(*w);
    }
    for (const auto& r : oldCategories) {
        oldCategoryLinkIds.append(r.id());
        if (const auto c = r.categoryId()) old.categoryIds.append(*c);
    }

    WrittenLinks written;
    bool oldWalletsGone = false, oldCategoriesGone = false;
    std::exception_ptr failure;
    try {
        // New links go in while the old ones still stand, so the budget is not left without links
        // between requests. Deleting by row id makes this work: if wallet 1 had link 10 and now
        // also gets link 20, only 10 is removed.
        co_await insertLinks(backend_, budgetId, links, &written);
        co_await deleteById<BudgetWalletLinksTable>(backend_, oldWalletLinkIds);
        oldWalletsGone = true;
        co_await deleteById<BudgetCategoryLinksTable>(backend_, oldCategoryLinkIds);
        oldCategoriesGone = true;
        BudgetTable::ApplyQuery match = [budgetId](PostgrestQuery query) {
            return query.eq(QStringLiteral("id"), budgetId);
        };
        // The row comes last, so no later step can fail and require its former columns, which are
        // not saved. If this update fails, both flags are set and both link sets are written
        // again.
        co_await backend_.table<BudgetTable>().update(columns, std::move(match));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    // removeLinks logs its own std::exception failures, so the old links are still restored after
    // one.
    co_await removeLinks(backend_, written);
    Links restore;
    // Only what was deleted is written again, or links would double. If the category delete throws
    // after the wallet delete succeeded, just the wallet links return, under new row ids.
    if (oldWalletsGone) restore.walletIds = old.walletIds;
    if (oldCategoriesGone) restore.categoryIds = old.categoryIds;
    try {
        WrittenLinks restored;
        co_await insertLinks(backend_, budgetId, restore, &restored);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("old links not restored: ") + QString::fromUtf8(e.what()));
    }
    std::rethrow_exception(failure);
}

QCoro::Task<QList<qint64>> BudgetRepository::queryWalletLinks(qint64 budgetId) {
    BudgetWalletLinksTable::ApplyQuery filter = [budgetId](PostgrestQuery query) {
        return query.eq(QStringLiteral("budget_id"), budgetId);
    };
    const QList<BudgetWalletLinksRow> rows = co_await backend_.table<BudgetWalletLinksTable>().queryRows(std::move(filter));
    QList<qint64> ids;
    // A link without a wallet_id is skipped, so the result can be shorter than the list of links.
    for (const auto& r : rows)
        if (const auto w = r.getField<qint64>(QStringLiteral("wallet_id"))) ids.append(*w);
    co_return ids;
}

QCoro::Task<QList<CategoryRow>> BudgetRepository::queryCategoriesOfWallets(QList<qint64> walletIds) {
    co_return co_await registry_.category().queryForWallets(walletIds);
}
