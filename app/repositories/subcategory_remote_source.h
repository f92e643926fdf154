#pragma once

#include <QJsonObject>

#include "backend/supabase/database/tables/subcategory_view.h"
#include "repositories/subcategory_source.h"

// Subcategories on the backend: the table subcategory. Tests derive fakes from it.
class SubcategoryRemoteSource : public SubcategorySource {
public:
    QCoro::Task<QList<SubcategoryRow>> queryForCategory(qint64 categoryId) override;
    QCoro::Task<QList<SubcategoryRow>> queryForUser(QString userId) override;
    QCoro::Task<QList<SubcategoryRow>> queryForCategoryIds(QList<qint64> categoryIds) override;

    // The wallet's subcategories, whatever their category, oldest first.
    virtual QCoro::Task<QList<SubcategoryRow>> queryForWallet(qint64 walletId);
    // The category's rows of the view subcategory_view, oldest subcategory first.
    virtual QCoro::Task<QList<SubcategoryViewRow>> queryViewForCategory(qint64 categoryId);

    virtual QCoro::Task<SubcategoryRow> insert(QJsonObject data);
    virtual QCoro::Task<void> update(qint64 id, QJsonObject data);
    virtual QCoro::Task<void> remove(qint64 id);
};
