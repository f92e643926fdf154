#include "repositories/category_repository.h"

#include <QPromise>
#include <qcoro/qcorofuture.h>

#include "backend/schema/util/fallback_icon_url.h"
#include "backend/supabase/database/tables/wallet.h"
#include "kivo/util/async.h"
#include "repositories/category_rows.h"
#include "repositories/local_mirror.h"
#include "repositories/local_sql.h"
#include "repositories/repository_registry.h"
#include "platform/sync_client/sync_database.h"

namespace {

const QString kTable = QStringLiteral("category");
const QStringList kInsertColumns{"id", "server_id", "user_id", "title", "type", "icon_image_url", "icon_id", "wallet_id", "created_at"};
const QStringList kReadColumns{"user_id", "title", "type", "icon_data", "icon_image_url", "icon_id", "wallet_id", "created_at"};
const QStringList kUpdatableColumns{"user_id", "title", "type", "icon_image_url", "icon_id", "wallet_id"};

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

const QStringList& CategoryRepository::uncategorisedTitles() {
    static const QStringList titles{
        QStringLiteral("Uncategorised"), QStringLiteral("Chưa được phân loại"), QStringLiteral("未分类"),
        QStringLiteral("Sin clasificar"), QStringLiteral("未分類"), QStringLiteral("미분류"),
        QStringLiteral("बिना श्रेणीबद्ध"), QStringLiteral("Non classé"), QStringLiteral("Tanpa Kategori")};
    return titles;
}

bool CategoryRepository::isUncategorisedTitle(const std::optional<QString>& title) {
    return title && uncategorisedTitles().contains(*title);
}

CategoryRepository::CategoryRepository(RepositoryRegistry& registry) : context_(registry.contextFor(kTable)), mirror_(context_, kTable) {}

bool CategoryRepository::localFirst() const { return context_.localFirst(); }

QHash<qint64, QFuture<bool>>& CategoryRepository::ensureInFlight() {
    static QHash<qint64, QFuture<bool>> inFlight;
    return inFlight;
}

QCoro::Task<QList<CategoryRow>> CategoryRepository::queryForWalletOnline(qint64 walletId, QString type, int timeoutMs) {
    ApplyQuery apply = [walletId, type, timeoutMs](PostgrestQuery q) {
        q.eq(QStringLiteral("wallet_id"), walletId).eq(QStringLiteral("type"), type).order(QStringLiteral("created_at"), true);
        if (timeoutMs > 0) q.timeout(timeoutMs);
        return q;
    };
    co_return co_await CategoryTable().queryRows(std::move(apply));
}

QCoro::Task<QList<CategoryRow>> CategoryRepository::queryForWallet(qint64 walletId, QString type) {
    if (!localFirst()) co_return co_await queryForWalletOnline(walletId, type, 0);
    const SqlRows rows = co_await context_.local->db().getAll(
        QStringLiteral("SELECT id AS client_uuid, * FROM category WHERE wallet_id = ? AND type = ? ORDER BY created_at ASC"), sqlArgs(walletId, type));
    QList<CategoryRow> local;
    for (const QJsonObject& row : rows) local << CategoryRow(backendShapedLocalRow(row, kReadColumns));
    if (!local.isEmpty()) co_return local;
    try {
        co_return co_await queryForWalletOnline(walletId, type, 5000);
    } catch (const std::exception&) {
        co_return local;
    }
}

QCoro::Task<QList<CategoryViewRow>> CategoryRepository::queryViewByIds(QList<qint64> ids) {
    if (ids.isEmpty()) co_return QList<CategoryViewRow>{};
    if (localFirst()) {
        QVariantList args;
        for (qint64 id : ids) args << id;
        const SqlRows rows = co_await context_.local->db().getAll(
            QStringLiteral("SELECT * FROM category WHERE server_id IN (") + sqlPlaceholders(int(ids.size())) +
                QLatin1Char(')'),
            args);
        QList<CategoryViewRow> out;
        for (const QJsonObject& row : rows) out << CategoryViewRow(backendShapedLocalRow(row, kReadColumns));
        co_return out;
    }
    QList<QJsonValue> values;
    for (qint64 id : ids) values << QJsonValue(id);
    SupabaseTable<CategoryViewRow>::ApplyQuery apply = [values](PostgrestQuery q) {
        return q.inFilter(QStringLiteral("id"), values);
    };
    co_return co_await CategoryViewTable().queryRows(std::move(apply));
}

QCoro::Task<QList<CategoryRow>> CategoryRepository::queryRows(ApplyQuery filter) {
    co_return co_await CategoryTable().queryRows(std::move(filter));
}

QCoro::Task<CategoryRow> CategoryRepository::insertOnlineMirrored(QJsonObject data) {
    const CategoryRow row = co_await CategoryTable().insert(data);
    const QJsonObject d = row.data();
    // icon_data is never written here: it arrives only through sync.
    QVariantList values = sqlArgs(localIdText(d.value(QStringLiteral("id"))));
    for (qsizetype i = 1; i < kInsertColumns.size() - 1; ++i) {
        const QString column = kInsertColumns[i] == QLatin1String("server_id") ? QStringLiteral("id") : kInsertColumns[i];
        values << sqlArgument(d.value(column));
    }
    values << sqlArgument(localTimeText(d.value(QStringLiteral("created_at"))));
    co_await mirror_.replaceRow(kInsertColumns, values);
    co_return row;
}

QCoro::Task<void> CategoryRepository::updateOnlineMirrored(qint64 id, QJsonObject data) {
    if (data.isEmpty()) co_return;
    ApplyQuery match = [id](PostgrestQuery q) { return q.eq(QStringLiteral("id"), id); };
    co_await CategoryTable().update(data, std::move(match));
    co_await mirror_.updateById(kUpdatableColumns, id, data);
}

QCoro::Task<void> CategoryRepository::deleteOnlineMirrored(qint64 id) {
    ApplyQuery match = [id](PostgrestQuery q) { return q.eq(QStringLiteral("id"), id); };
    co_await CategoryTable().delete_(std::move(match));
    co_await mirror_.deleteById(id);
}

QCoro::Task<bool> CategoryRepository::ensureUncategorised(QString title, QString userId, qint64 walletId) {
    QHash<qint64, QFuture<bool>>& inFlight = ensureInFlight();
    QFuture<bool> shared = inFlight.value(walletId);
    if (!inFlight.contains(walletId)) {
        auto promise = std::make_shared<QPromise<bool>>();
        promise->start();
        shared = promise->future();
        inFlight.insert(walletId, shared);
        auto run = [](CategoryRepository* self, std::shared_ptr<QPromise<bool>> promise, qint64 walletId, QString userId,
                      QString title) -> QCoro::Task<void> {
            try {
                promise->addResult(co_await self->ensureUncategorisedOnce(walletId, userId, title));
            } catch (...) {
                promise->setException(std::current_exception());
            }
            // Forgotten once done, so a later call checks again.
            ensureInFlight().remove(walletId);
            promise->finish();
        };
        startTask(run(this, promise, walletId, userId, title), QStringLiteral("[repository]"));
    }
    co_return co_await shared;
}

QCoro::Task<bool> CategoryRepository::ensureUncategorisedOnce(qint64 walletId, QString userId, QString title) {
    if (walletId <= 0 || userId.isEmpty()) co_return false;
    SupabaseTable<WalletRow>::ApplyQuery owned = [walletId, userId](PostgrestQuery q) {
        return q.eq(QStringLiteral("id"), walletId).eq(QStringLiteral("user_id"), userId);
    };
    const QList<WalletRow> wallets = co_await WalletTable().queryRows(std::move(owned), 1);
    if (wallets.isEmpty()) co_return false;
    ApplyQuery ofWallet = [walletId](PostgrestQuery q) { return q.eq(QStringLiteral("wallet_id"), walletId); };
    const QList<CategoryRow> existing = co_await CategoryTable().queryRows(std::move(ofWallet));
    bool created = false;
    const QStringList types{QStringLiteral("Expense"), QStringLiteral("Income")};
    for (const QString& type : types) {
        bool present = false;
        for (const CategoryRow& c : existing) {
            if (c.type() == type && isUncategorisedTitle(c.title())) present = true;
        }
        if (present) continue;
        co_await insertOnlineMirrored(categoryValues(uncategorisedTitleFor(title), type, fallbackIconUrl(), userId, walletId));
        created = true;
    }
    co_return created;
}

QCoro::Task<void> CategoryRepository::seedNewWalletCategories(QList<CategoryDataStruct> expenseCategories,
                                                              QList<CategoryDataStruct> incomeCategories, QString title,
                                                              QString userId, qint64 walletId) {
    const QString uncategorised = uncategorisedTitleFor(title);
    // Both types at once; within a type the inserts keep their order.
    QCoro::Task<void> expenses = seedType(QStringLiteral("Expense"), expenseCategories, uncategorised, userId, walletId);
    QCoro::Task<void> incomes = seedType(QStringLiteral("Income"), incomeCategories, uncategorised, userId, walletId);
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
                                               QString userId, qint64 walletId) {
    co_await insertOnlineMirrored(categoryValues(title, type, fallbackIconUrl(), userId, walletId));
    for (const CategoryDataStruct& category : categories) {
        const QString own = category.title();
        if (isUncategorisedTitle(own)) continue;
        co_await insertOnlineMirrored(categoryValues(own, type, category.iconImageUrl(), userId, walletId));
    }
}
