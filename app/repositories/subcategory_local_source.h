#pragma once

#include "repositories/local_copy_table.h"
#include "repositories/subcategory_source.h"

class LocalDatabase;
class SubcategoryRemoteSource;

// Subcategories in the local database: the table subcategory (its id the decimal text
// of the backend id, the backend id also in server_id). Reads by several categories
// join the backend's answer with the local rows it lacks.
class SubcategoryLocalSource : public SubcategorySource {
public:
    SubcategoryLocalSource(LocalDatabase& database, SubcategoryRemoteSource& backend);

    QCoro::Task<QList<SubcategoryRow>> queryForCategory(qint64 categoryId) override;
    QCoro::Task<QList<SubcategoryRow>> queryForUser(QString userId) override;
    QCoro::Task<QList<SubcategoryRow>> queryForCategoryIds(QList<qint64> categoryIds) override;

    // Copies of backend writes, never uploaded.
    QCoro::Task<void> insertCopy(SubcategoryRow row);
    QCoro::Task<void> updateCopy(qint64 id, QJsonObject data);
    QCoro::Task<void> removeCopy(qint64 id);

private:
    QCoro::Task<QList<SubcategoryRow>> queryWhere(QString condition, QVariantList args);

    LocalDatabase& database_;
    SubcategoryRemoteSource& backend_;
    LocalCopyTable copies_;
};
