#include "repositories/subcategory_remote_source.h"

namespace {

using ApplyQuery = SupabaseTable<SubcategoryRow>::ApplyQuery;

}  // namespace

QCoro::Task<QList<SubcategoryRow>> SubcategoryRemoteSource::queryForCategory(qint64 categoryId) {
    ApplyQuery apply = [categoryId](PostgrestQuery q) { return q.eq(QStringLiteral("category_id"), categoryId); };
    co_return co_await SubcategoryTable().queryRows(std::move(apply));
}

QCoro::Task<QList<SubcategoryRow>> SubcategoryRemoteSource::queryForUser(QString userId) {
    ApplyQuery apply = [userId](PostgrestQuery q) { return q.eq(QStringLiteral("user_id"), userId); };
    co_return co_await SubcategoryTable().queryRows(std::move(apply));
}

QCoro::Task<QList<SubcategoryRow>> SubcategoryRemoteSource::queryForCategoryIds(QList<qint64> categoryIds) {
    QList<QJsonValue> values;
    for (qint64 id : categoryIds) values << QJsonValue(id);
    ApplyQuery apply = [values](PostgrestQuery q) {
        q.inFilter(QStringLiteral("category_id"), values).order(QStringLiteral("id"), true);
        return q;
    };
    co_return co_await SubcategoryTable().queryRows(std::move(apply));
}

QCoro::Task<QList<SubcategoryRow>> SubcategoryRemoteSource::queryForWallet(qint64 walletId) {
    ApplyQuery apply = [walletId](PostgrestQuery q) {
        return q.eq(QStringLiteral("wallet_id"), walletId)
            .order(QStringLiteral("created_at"), true)
            .order(QStringLiteral("id"), true);
    };
    co_return co_await SubcategoryTable().queryRows(std::move(apply));
}

QCoro::Task<QList<SubcategoryViewRow>> SubcategoryRemoteSource::queryViewForCategory(qint64 categoryId) {
    SupabaseTable<SubcategoryViewRow>::ApplyQuery apply = [categoryId](PostgrestQuery q) {
        return q.eq(QStringLiteral("category_id"), categoryId).order(QStringLiteral("subcategory_created_at"), true);
    };
    co_return co_await SubcategoryViewTable().queryRows(std::move(apply));
}

QCoro::Task<SubcategoryRow> SubcategoryRemoteSource::insert(QJsonObject data) {
    co_return co_await SubcategoryTable().insert(data);
}

QCoro::Task<void> SubcategoryRemoteSource::update(qint64 id, QJsonObject data) {
    ApplyQuery match = [id](PostgrestQuery q) { return q.eq(QStringLiteral("id"), id); };
    co_await SubcategoryTable().update(data, std::move(match));
}

QCoro::Task<void> SubcategoryRemoteSource::remove(qint64 id) {
    ApplyQuery match = [id](PostgrestQuery q) { return q.eq(QStringLiteral("id"), id); };
    co_await SubcategoryTable().delete_(std::move(match));
}
