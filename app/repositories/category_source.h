#pragma once

#include <QList>
#include <QString>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/category.h"
#include "backend/supabase/database/tables/category_view.h"

// Where categories are read: the local database or the backend. Rows are in the
// backend's shape ("id" the backend id).
class CategorySource {
public:
    virtual ~CategorySource() = default;

    // The wallet's categories of the type ("Expense" or "Income"), oldest first.
    virtual QCoro::Task<QList<CategoryRow>> queryForWallet(qint64 walletId, QString type) = 0;
    virtual QCoro::Task<QList<CategoryViewRow>> queryViewByIds(QList<qint64> ids) = 0;
};
