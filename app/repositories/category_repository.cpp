/*
 * Chooses for each category read between the current source and the backend, and takes every write
 * through the backend, then the local copy, then a change tick. Creating Uncategorised rows and
 * seeding a wallet both end in insert(), so they follow the same path. Both first read the
 * wallet's rows from the backend, because a local copy may lag and lead to duplicates. Calls to
 * ensureUncategorised for one wallet meet in a static map of running checks.
 */
#include "repositories/category_repository.h"

#include <QSet>

#include <QPromise>
#include <qcoro/qcorofuture.h>

#include "backend/schema/util/fallback_icon_url.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "kivo/util/time_limit.h"
#include "repositories/row_owner.h"

namespace {

const QString kTable = QStringLiteral("category");

// Keeps a known title and replaces any other: "未分类" stays, "Misc" becomes "Uncategorised". A row
// created under an unknown title would not be recognised by the next check, which would then add
// another.
QString uncategorisedTitleFor(const QString& title) {
    return CategoryRepository::isUncategorisedTitle(title) ? title : QStringLiteral("Uncategorised");
}

QJsonObject categoryValues(const QString& title, const QString& type, const QString& icon, const QString& userId,
                           qint64 walletId) {
    QJsonObject data;
    data.insert(QStringLiteral("title"), title);
    data.insert(QStringLiteral("type"), type);
    data.insert(QStringLiteral("icon_image_url"), icon);
    data.insert(QStringLiteral("user_id"), userId);
    data.insert(QStringLiteral("wallet_id"), walletId);
    return data;
}

}  // namespace

// Rows are recognised by these exact texts. Taking one out makes existing rows with that title
// count as ordinary categories, so the next check would create a second Uncategorised beside them.
const QStringList& CategoryRepository::uncategorisedTitles() {
    static const QStringList titles{
        QStringLiteral("Uncategorised"), QStringLiteral("Chưa được phân loại"), QStringLiteral("未分类"),
        QStringLiteral("Sin clasificar"), QStringLiteral("未分類"), QStringLiteral("미분류"),
        QStringLiteral("बिना श्रेणीबद्ध"), QStringLiteral("Non classé"), QStringLiteral("Tanpa Kategori")};
    return titles;
}

bool CategoryRepository::isUncategorisedTitle(const std::optional<QString>& title) {
    // A row without a title is not uncategorised. Case matters: "uncategorised" does not match.
    return title && uncategorisedTitles().contains(*title);
}

CategoryRepository::CategoryRepository(RepositoryRegistry& registry)
    : CategoryRepository(registry.contextFor(kTable), std::make_unique<CategoryRemoteSource>()) {}

CategoryRepository::CategoryRepository(RepositoryContext context, std::unique_ptr<CategoryRemoteSource> remote)
    : sources_(std::move(context), std::move(remote)) {}

// Shared by all instances of the class, so two repositories asked about the same wallet still run
// one check. It has no lock, so its users must stay on one thread.
QHash<qint64, QFuture<bool>>& CategoryRepository::ensureInFlight() {
    static QHash<qint64, QFuture<bool>> inFlight;
    return inFlight;
}

QCoro::Task<QStringList> CategoryRepository::queryIconUrlsInLocalCopy() {
    if (!sources_.localOpen()) co_return QStringList();
    co_return co_await sources_.local().queryIconImageUrls();
}

QCoro::Task<QList<CategoryRow>> CategoryRepository::queryForWallet(qint64 walletId, QString type) {
    co_return co_await sources_.current().queryForWallet(walletId, type);
}

QCoro::Task<QList<CategoryRow>> CategoryRepository::queryForWalletLatest(qint64 walletId, QString type,
                                                                         int backendLimitMs) {
    // Stays empty when the backend fails or exceeds the limit. The fallback comes after the
    // handler because co_await is not allowed inside a catch block.
    std::optional<QList<CategoryRow>> online;
    try {
        online = co_await withTimeLimit(sources_.remote().queryForWallet(walletId, type), backendLimitMs);
    } catch (const std::exception& e) {
        logLine(QStringLiteral("[repository]"),
                QStringLiteral("backend categories unavailable: ") + QString::fromUtf8(e.what()));
    }
    // Tests whether there was an answer, not whether it holds rows: an empty list from the backend
    // is returned as it is, without asking the current source.
    if (online) co_return *online;
    co_return co_await queryForWallet(walletId, type);
}

QCoro::Task<QList<CategoryViewRow>> CategoryRepository::queryViewByIds(QList<qint64> ids) {
    if (ids.isEmpty()) co_return QList<CategoryViewRow>{};
    co_return co_await sources_.current().queryViewByIds(ids);
}

QCoro::Task<QList<CategoryRow>> CategoryRepository::queryRows(ApplyQuery filter) {
    co_return co_await sources_.remote().queryRows(std::move(filter));
}

QCoro::Task<QList<CategoryViewRow>> CategoryRepository::queryViewForWallet(qint64 walletId) {
    co_return co_await sources_.remote().queryViewForWallet(walletId);
}

QCoro::Task<QList<CategoryRow>> CategoryRepository::queryForWallets(QList<qint64> walletIds) {
    if (walletIds.isEmpty()) co_return QList<CategoryRow>{};
    QList<QJsonValue> ids;
    for (qint64 id : walletIds) ids << QJsonValue(id);
    ApplyQuery ofWallets = [ids](PostgrestQuery q) {
        // Rows created at the same moment are ordered by id, which keeps the result stable between
        // calls.
        return q.inFilter(QStringLiteral("wallet_id"), ids)
            .order(QStringLiteral("created_at"), true)
            .order(QStringLiteral("id"), true);
    };
    co_return co_await sources_.remote().queryRows(std::move(ofWallets));
}

QCoro::Task<bool> CategoryRepository::isWalletOwner(qint64 walletId, QString userId) {
    // No request is sent for an impossible wallet id or a missing user.
    if (walletId <= 0 || userId.isEmpty()) co_return false;
    co_return co_await sources_.remote().isWalletOwnedBy(walletId, userId);
}

QCoro::Task<CategoryRow> CategoryRepository::insert(QJsonObject data) {
    // When the backend refuses the row this throws, so nothing is copied and no tick is sent. The
    // copy is made from the returned row, which carries the backend's id, and not from the data
    // passed in.
    const CategoryRow row = co_await sources_.remote().insert(withSignedInOwner(std::move(data)));
    std::function<QCoro::Task<void>(CategoryLocalSource&)> copy = [row](CategoryLocalSource& l) { return l.insertCopy(row); };
    co_await sources_.mirror(std::move(copy));
    sources_.wrote();
    co_return row;
}

QCoro::Task<void> CategoryRepository::update(qint64 id, QJsonObject data) {
    // An empty change sends no request and no tick.
    if (data.isEmpty()) co_return;
    co_await sources_.remote().update(id, data);
    std::function<QCoro::Task<void>(CategoryLocalSource&)> copy = [id, data](CategoryLocalSource& l) {
        return l.updateCopy(id, data);
    };
    co_await sources_.mirror(std::move(copy));
    sources_.wrote();
}

QCoro::Task<void> CategoryRepository::remove(qint64 id) {
    // The backend goes first here too: if the delete fails, the local row stays.
    co_await sources_.remote().remove(id);
    std::function<QCoro::Task<void>(CategoryLocalSource&)> copy = [id](CategoryLocalSource& l) { return l.removeCopy(id); };
    co_await sources_.mirror(std::move(copy));
    sources_.wrote();
}

QCoro::Task<bool> CategoryRepository::ensureUncategorised(QString title, QString userId, qint64 walletId) {
    QHash<qint64, QFuture<bool>>& inFlight = ensureInFlight();
    QFuture<bool> shared = inFlight.value(walletId);
    // value() gives a default-constructed future for an absent wallet, so contains() decides
    // whether a check is running.
    if (!inFlight.contains(walletId)) {
        auto promise = std::make_shared<QPromise<bool>>();
        promise->start();
        shared = promise->future();
        // Must come before the task starts. A check that ends without suspending, as for wallet id
        // 0, removes its entry during the start; inserting afterwards would leave a finished
        // future in the map for good. The waiting below uses the local copy, so the removal does
        // not disturb it.
        inFlight.insert(walletId, shared);
        // Captures nothing and takes everything as parameters: those are copied into the
        // coroutine's frame, while captures would die with this lambda at the end of the block.
        // The raw self pointer means the repository must outlive the check.
        auto run = [](CategoryRepository* self, std::shared_ptr<QPromise<bool>> promise, qint64 walletId, QString userId,
                      QString title) -> QCoro::Task<void> {
            try {
                promise->addResult(co_await self->ensureUncategorisedOnce(walletId, userId, title));
            } catch (...) {
                // Hands the failure to every caller waiting on the shared future.
                promise->setException(std::current_exception());
            }
            // Forgotten once done, so a later call checks again.
            ensureInFlight().remove(walletId);
            // Comes last because it wakes the waiters; one that calls again then finds no old
            // entry and starts a new check.
            promise->finish();
        };
        startTask(run(this, promise, walletId, userId, title), QStringLiteral("[repository]"));
    }
    co_return co_await shared;
}

QCoro::Task<bool> CategoryRepository::ensureUncategorisedOnce(qint64 walletId, QString userId, QString title) {
    if (walletId <= 0 || userId.isEmpty()) co_return false;
    const bool owned = co_await sources_.remote().isWalletOwnedBy(walletId, userId);
    if (!owned) co_return false;
    ApplyQuery ofWallet = [walletId](PostgrestQuery q) { return q.eq(QStringLiteral("wallet_id"), walletId); };
    const QList<CategoryRow> existing = co_await sources_.remote().queryRows(std::move(ofWallet));
    bool created = false;
    const QStringList types{QStringLiteral("Expense"), QStringLiteral("Income")};
    // Each type is judged by itself. With "Non classé" under Expense and nothing under Income,
    // only the Income row is inserted and the result is true. If the second insert throws, the
    // first row stays and the next call adds just the missing one.
    for (const QString& type : types) {
        bool present = false;
        for (const CategoryRow& c : existing) {
            if (c.type() == type && isUncategorisedTitle(c.title())) present = true;
        }
        if (present) continue;
        co_await insert(categoryValues(uncategorisedTitleFor(title), type, fallbackIconUrl(), userId, walletId));
        created = true;
    }
    co_return created;
}

QCoro::Task<void> CategoryRepository::seedNewWalletCategories(QList<CategoryDataStruct> expenseCategories,
                                                              QList<CategoryDataStruct> incomeCategories, QString title,
                                                              QString userId, qint64 walletId) {
    const QString uncategorised = uncategorisedTitleFor(title);
    // What the wallet holds already (an earlier call that failed half-way) is not
    // written again.
    ApplyQuery ofWallet = [walletId](PostgrestQuery q) { return q.eq(QStringLiteral("wallet_id"), walletId); };
    const QList<CategoryRow> existing = co_await sources_.remote().queryRows(std::move(ofWallet));
    // Both types at once; within a type the inserts keep their order.
    QCoro::Task<void> expenses =
        seedType(QStringLiteral("Expense"), expenseCategories, uncategorised, userId, walletId, existing);
    QCoro::Task<void> incomes = seedType(QStringLiteral("Income"), incomeCategories, uncategorised, userId, walletId, existing);
    // Both tasks are awaited even when one fails, so no insert is still running when the caller
    // sees the error. If both fail, the expense error is the one thrown.
    std::exception_ptr failure;
    try {
        co_await expenses;
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        co_await incomes;
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
    if (failure) std::rethrow_exception(failure);
}

QCoro::Task<void> CategoryRepository::seedType(QString type, QList<CategoryDataStruct> categories, QString title,
                                               QString userId, qint64 walletId, QList<CategoryRow> existing) {
    bool hasUncategorised = false;
    QSet<QString> present;
    for (const CategoryRow& row : existing) {
        // The same title may exist under both types, so only rows of this type count.
        if (row.type() != type) continue;
        if (isUncategorisedTitle(row.title())) hasUncategorised = true;
        present.insert(row.title().value_or(QString()));
    }
    if (!hasUncategorised) co_await insert(categoryValues(title, type, fallbackIconUrl(), userId, walletId));
    for (const CategoryDataStruct& category : categories) {
        const QString own = category.title();
        if (isUncategorisedTitle(own) || present.contains(own)) continue;
        // Also drops repeats within the chosen list. With "Food" stored and "Food", "Rent", "Rent"
        // chosen, the inserts are the Uncategorised row and one "Rent".
        present.insert(own);
        co_await insert(categoryValues(own, type, category.iconImageUrl(), userId, walletId));
    }
}
