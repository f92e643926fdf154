#pragma once

#include <QJsonObject>

#include "repositories/subcategory_source.h"

// Subcategories on the backend: the table subcategory. Tests derive fakes from it.
class SubcategoryRemoteSource : public SubcategorySource {
public:
    QCoro::Task<QList<SubcategoryRow>> queryForCategory(qint64 categoryId) override;
    QCoro::Task<QList<SubcategoryRow>> queryForUser(QString userId) override;
    QCoro::Task<QList<SubcategoryRow>> queryForCategoryIds(QList<qint64> categoryIds) override;

    virtual QCoro::Task<SubcategoryRow> insert(QJsonObject data);
    virtual QCoro::Task<void> update(qint64 id, QJsonObject data);
    virtual QCoro::Task<void> remove(qint64 id);
};
