#pragma once

#include <QFuture>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>


#include "backend/schema/structs/category_data_struct.h"
#include "backend/supabase/database/tables/category.h"
#include "backend/supabase/database/tables/category_view.h"
#include "repositories/category_local_source.h"
#include "repositories/category_remote_source.h"
#include "repositories/repository_registry.h"
#include "repositories/source_selector.h"

// Categories: the backend table category and view category_view, or the local table
// when "category" is local-first. Writes go to the backend first and are then repeated
// locally. Also makes sure every wallet has its two
// "Uncategorised" categories, and seeds the categories of a new wallet.
class CategoryRepository {
public:
    explicit CategoryRepository(RepositoryRegistry& registry);
    // With a remote source of the caller's (a test's fake).
    CategoryRepository(RepositoryContext context, std::unique_ptr<CategoryRemoteSource> remote);

    using ApplyQuery = SupabaseTable<CategoryRow>::ApplyQuery;

    // Whether the title is one of the uncategorised titles of the app's languages
    // (exact comparison).
    static bool isUncategorisedTitle(const std::optional<QString>& title);
    static const QStringList& uncategorisedTitles();

    // The wallet's categories of the type ("Expense" or "Income"), oldest first.
    QCoro::Task<QList<CategoryRow>> queryForWallet(qint64 walletId, QString type);
    // The same from the backend, where another member's new categories show at once,
    // when it answers within the limit; else (it failed or is slow) from the current
    // source, so an unreachable backend costs at most the limit.
    QCoro::Task<QList<CategoryRow>> queryForWalletLatest(qint64 walletId, QString type, int backendLimitMs);
    QCoro::Task<QList<CategoryViewRow>> queryViewByIds(QList<qint64> ids);
    QCoro::Task<QList<CategoryRow>> queryRows(ApplyQuery filter);
    // The wallet's categories as the category pages list them, always from the backend
    // (categories are managed online).
    QCoro::Task<QList<CategoryViewRow>> queryViewForWallet(qint64 walletId);
    // Every category of these wallets, oldest first, always from the backend.
    QCoro::Task<QList<CategoryRow>> queryForWallets(QList<qint64> walletIds);
    // Whether the user owns the wallet (and so may edit its categories); asks the
    // backend, and throws when it cannot be reached.
    QCoro::Task<bool> isWalletOwner(qint64 walletId, QString userId);
    // The icon URLs the categories of this device's local copy name, once each; none
    // while the local database is not open.
    QCoro::Task<QStringList> queryIconUrlsInLocalCopy();

    // One tick at once, then one after every category write of the app's repositories.
    Stream<int> writes() const { return sources_.writes(); }

    // A new row owned by the signed-in user, written to the backend first (the caller
    // gets its backend id), then copied locally.
    QCoro::Task<CategoryRow> insert(QJsonObject data);
    QCoro::Task<void> update(qint64 id, QJsonObject data);
    QCoro::Task<void> remove(qint64 id);

    // True when a category was created. Concurrent calls for one wallet share one check.
    QCoro::Task<bool> ensureUncategorised(QString title, QString userId, qint64 walletId);
    // The new wallet's Uncategorised categories, then the chosen ones of each type in
    // order. Titles the wallet already holds are skipped, so calling again after a
    // failure completes the wallet without a second copy.
    QCoro::Task<void> seedNewWalletCategories(QList<CategoryDataStruct> expenseCategories,
                                              QList<CategoryDataStruct> incomeCategories, QString title,
                                              QString userId, qint64 walletId);

private:
    QCoro::Task<bool> ensureUncategorisedOnce(qint64 walletId, QString userId, QString title);
    QCoro::Task<void> seedType(QString type, QList<CategoryDataStruct> categories, QString title, QString userId,
                               qint64 walletId, QList<CategoryRow> existing);

    static QHash<qint64, QFuture<bool>>& ensureInFlight();

    SourceSelector<CategorySource, CategoryLocalSource, CategoryRemoteSource> sources_;
};
