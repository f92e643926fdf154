#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <qcoro/qcorotask.h>

#include "repositories/local_mirror.h"
#include "repositories/repository_registry.h"

#include "backend/supabase/database/tables/subcategory.h"

// Subcategories: the backend table subcategory, or the local table when
// "subcategory" is local-first.
class SubcategoryRepository {
public:
    explicit SubcategoryRepository(RepositoryRegistry& registry);

    QCoro::Task<QList<SubcategoryRow>> queryForCategory(qint64 categoryId);
    // Backend rows joined with local rows not yet on the backend's answer, by id.
    QCoro::Task<QList<SubcategoryRow>> queryForCategoryIds(QList<qint64> categoryIds);
    QCoro::Task<QList<SubcategoryRow>> queryForUser(QString userId);

    QCoro::Task<SubcategoryRow> insertOnlineMirrored(QJsonObject data);
    QCoro::Task<void> updateOnlineMirrored(qint64 id, QJsonObject data);
    QCoro::Task<void> deleteOnlineMirrored(qint64 id);

private:
    bool localFirst() const;

    RepositoryContext context_;
    LocalMirror mirror_;
};
