#include "repositories/subcategory_repository.h"

#include <QMap>

#include "repositories/category_rows.h"
#include "repositories/local_mirror.h"
#include "repositories/local_sql.h"
#include "repositories/repository_registry.h"
#include "platform/sync_client/sync_database.h"

namespace {

const QString kTable = QStringLiteral("subcategory");
const QStringList kInsertColumns{"id", "server_id", "user_id", "category_id", "title", "created_at"};
const QStringList kReadColumns{"user_id", "category_id", "title", "created_at"};
const QStringList kUpdatableColumns{"user_id", "category_id", "title"};
using ApplyQuery = SupabaseTable<SubcategoryRow>::ApplyQuery;

QList<SubcategoryRow> rowsFromSqlite(const SqlRows& rows) {
    QList<SubcategoryRow> out;
    for (const QJsonObject& row : rows) out << SubcategoryRow(backendShapedLocalRow(row, kReadColumns));
    return out;
}

}  // namespace

SubcategoryRepository::SubcategoryRepository(RepositoryRegistry& registry) : context_(registry.contextFor(kTable)), mirror_(context_, kTable) {}

bool SubcategoryRepository::localFirst() const { return context_.localFirst(); }

QCoro::Task<QList<SubcategoryRow>> SubcategoryRepository::queryForCategory(qint64 categoryId) {
    if (localFirst()) {
        co_return rowsFromSqlite(co_await context_.local->db().getAll(
            QStringLiteral("SELECT id AS client_uuid, * FROM subcategory WHERE category_id = ? ORDER BY title ASC"), sqlArgs(categoryId)));
    }
    ApplyQuery apply = [categoryId](PostgrestQuery q) { return q.eq(QStringLiteral("category_id"), categoryId); };
    co_return co_await SubcategoryTable().queryRows(std::move(apply));
}

QCoro::Task<QList<SubcategoryRow>> SubcategoryRepository::queryForUser(QString userId) {
    if (localFirst()) {
        co_return rowsFromSqlite(co_await context_.local->db().getAll(
            QStringLiteral("SELECT id AS client_uuid, * FROM subcategory WHERE user_id = ? ORDER BY title ASC"), sqlArgs(userId)));
    }
    ApplyQuery apply = [userId](PostgrestQuery q) { return q.eq(QStringLiteral("user_id"), userId); };
    co_return co_await SubcategoryTable().queryRows(std::move(apply));
}

QCoro::Task<QList<SubcategoryRow>> SubcategoryRepository::queryForCategoryIds(QList<qint64> categoryIds) {
    if (categoryIds.isEmpty()) co_return QList<SubcategoryRow>{};
    QMap<qint64, SubcategoryRow> byId;
    std::exception_ptr backendFailure;
    QList<QJsonValue> values;
    QVariantList args;
    for (qint64 id : categoryIds) {
        values << QJsonValue(id);
        args << id;
    }
    ApplyQuery apply = [values](PostgrestQuery q) { return q.inFilter(QStringLiteral("category_id"), values); };
    try {
        const QList<SubcategoryRow> rows = co_await SubcategoryTable().queryRows(std::move(apply));
        for (const SubcategoryRow& row : rows) byId.insert(row.id(), row);
    } catch (...) {
        backendFailure = std::current_exception();
    }
    if (localFirst() && context_.local->isOpen()) {
        try {
            const SqlRows rows = co_await context_.local->db().getAll(
                QStringLiteral("SELECT id AS client_uuid, * FROM subcategory WHERE category_id IN (") +
                    sqlPlaceholders(int(categoryIds.size())) + QLatin1Char(')'),
                args);
            for (const SubcategoryRow& row : rowsFromSqlite(rows)) {
                const QJsonValue id = row.data().value(QStringLiteral("id"));
                if (id.isDouble() && !byId.contains(id.toInteger())) byId.insert(id.toInteger(), row);
            }
        } catch (const std::exception&) {
        }
    }
    if (byId.isEmpty() && backendFailure) std::rethrow_exception(backendFailure);
    co_return byId.values();  // QMap keeps its keys ascending
}

QCoro::Task<SubcategoryRow> SubcategoryRepository::insertOnlineMirrored(QJsonObject data) {
    const SubcategoryRow row = co_await SubcategoryTable().insert(data);
    const QJsonObject d = row.data();
    QVariantList values = sqlArgs(localIdText(d.value(QStringLiteral("id"))), sqlArgument(d.value(QStringLiteral("id"))),
                                  sqlArgument(d.value(QStringLiteral("user_id"))),
                                  sqlArgument(d.value(QStringLiteral("category_id"))),
                                  sqlArgument(d.value(QStringLiteral("title"))),
                                  sqlArgument(localTimeText(d.value(QStringLiteral("created_at")))));
    co_await mirror_.replaceRow(kInsertColumns, values);
    co_return row;
}

QCoro::Task<void> SubcategoryRepository::updateOnlineMirrored(qint64 id, QJsonObject data) {
    if (data.isEmpty()) co_return;
    ApplyQuery match = [id](PostgrestQuery q) { return q.eq(QStringLiteral("id"), id); };
    co_await SubcategoryTable().update(data, std::move(match));
    co_await mirror_.updateById(kUpdatableColumns, id, data);
}

QCoro::Task<void> SubcategoryRepository::deleteOnlineMirrored(qint64 id) {
    ApplyQuery match = [id](PostgrestQuery q) { return q.eq(QStringLiteral("id"), id); };
    co_await SubcategoryTable().delete_(std::move(match));
    co_await mirror_.deleteById(id);
}
