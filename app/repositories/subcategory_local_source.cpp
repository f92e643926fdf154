#include "repositories/subcategory_local_source.h"

#include <QMap>

#include "platform/sync_client/sync_database.h"
#include "repositories/category_rows.h"
#include "repositories/local_database.h"
#include "repositories/local_sql.h"
#include "repositories/subcategory_remote_source.h"

namespace {

const QStringList kInsertColumns{"id", "server_id", "user_id", "category_id", "title", "created_at"};
const QStringList kReadColumns{"user_id", "category_id", "title", "created_at"};
const QStringList kUpdatableColumns{"user_id", "category_id", "title"};

QList<SubcategoryRow> rowsFromSqlite(const SqlRows& rows) {
    QList<SubcategoryRow> out;
    for (const QJsonObject& row : rows) out << SubcategoryRow(backendShapedLocalRow(row, kReadColumns));
    return out;
}

}  // namespace

SubcategoryLocalSource::SubcategoryLocalSource(LocalDatabase& database, SubcategoryRemoteSource& backend)
    : database_(database), backend_(backend), copies_(database, QStringLiteral("subcategory")) {}

QCoro::Task<QList<SubcategoryRow>> SubcategoryLocalSource::queryWhere(QString condition, QVariantList args) {
    co_return rowsFromSqlite(co_await database_.db().getAll(
        QStringLiteral("SELECT id AS client_uuid, * FROM subcategory WHERE ") + condition, args));
}

QCoro::Task<QList<SubcategoryRow>> SubcategoryLocalSource::queryForCategory(qint64 categoryId) {
    co_return co_await queryWhere(QStringLiteral("category_id = ? ORDER BY title ASC"), sqlArgs(categoryId));
}

QCoro::Task<QList<SubcategoryRow>> SubcategoryLocalSource::queryForUser(QString userId) {
    co_return co_await queryWhere(QStringLiteral("user_id = ? ORDER BY title ASC"), sqlArgs(userId));
}

QCoro::Task<QList<SubcategoryRow>> SubcategoryLocalSource::queryForCategoryIds(QList<qint64> categoryIds) {
    QMap<qint64, SubcategoryRow> byId;
    std::exception_ptr backendFailure;
    try {
        const QList<SubcategoryRow> rows = co_await backend_.queryForCategoryIds(categoryIds);
        for (const SubcategoryRow& row : rows) byId.insert(row.id(), row);
    } catch (...) {
        backendFailure = std::current_exception();
    }
    // Rows made here that the backend's answer does not hold yet.
    if (database_.isOpen()) {
        try {
            QVariantList args;
            for (qint64 id : categoryIds) args << id;
            const QList<SubcategoryRow> rows = co_await queryWhere(
                QStringLiteral("category_id IN (") + sqlPlaceholders(int(categoryIds.size())) + QLatin1Char(')'), args);
            for (const SubcategoryRow& row : rows) {
                const QJsonValue id = row.data().value(QStringLiteral("id"));
                if (id.isDouble() && !byId.contains(id.toInteger())) byId.insert(id.toInteger(), row);
            }
        } catch (const std::exception&) {
        }
    }
    if (byId.isEmpty() && backendFailure) std::rethrow_exception(backendFailure);
    co_return byId.values();  // QMap keeps its keys ascending
}

QCoro::Task<void> SubcategoryLocalSource::insertCopy(SubcategoryRow row) {
    const QJsonObject d = row.data();
    QVariantList values = sqlArgs(localIdText(d.value(QStringLiteral("id"))), sqlArgument(d.value(QStringLiteral("id"))),
                                  sqlArgument(d.value(QStringLiteral("user_id"))),
                                  sqlArgument(d.value(QStringLiteral("category_id"))),
                                  sqlArgument(d.value(QStringLiteral("title"))),
                                  sqlArgument(localTimeText(d.value(QStringLiteral("created_at")))));
    co_await copies_.replaceRow(kInsertColumns, values);
}

QCoro::Task<void> SubcategoryLocalSource::updateCopy(qint64 id, QJsonObject data) {
    co_await copies_.updateById(kUpdatableColumns, id, data);
}

QCoro::Task<void> SubcategoryLocalSource::removeCopy(qint64 id) { co_await copies_.deleteById(id); }
