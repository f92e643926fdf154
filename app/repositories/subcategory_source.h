#pragma once

#include <QList>
#include <QString>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/subcategory.h"

// Where subcategories are read: the local database or the backend. Rows are in the
// backend's shape ("id" the backend id).
class SubcategorySource {
public:
    virtual ~SubcategorySource() = default;

    // By title.
    virtual QCoro::Task<QList<SubcategoryRow>> queryForCategory(qint64 categoryId) = 0;
    virtual QCoro::Task<QList<SubcategoryRow>> queryForUser(QString userId) = 0;
    // By id; throws when no row can be read at all.
    virtual QCoro::Task<QList<SubcategoryRow>> queryForCategoryIds(QList<qint64> categoryIds) = 0;
};
