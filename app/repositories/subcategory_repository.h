#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <memory>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/subcategory.h"
#include "repositories/repository_registry.h"
#include "repositories/source_selector.h"
#include "repositories/subcategory_local_source.h"
#include "repositories/subcategory_remote_source.h"

// Subcategories: the backend table subcategory, or the local table when
// "subcategory" is local-first. Writes go to the backend first and are then repeated
// locally.
class SubcategoryRepository {
public:
    explicit SubcategoryRepository(RepositoryRegistry& registry);
    // With a remote source of the caller's (a test's fake).
    SubcategoryRepository(RepositoryContext context, std::unique_ptr<SubcategoryRemoteSource> remote);

    QCoro::Task<QList<SubcategoryRow>> queryForCategory(qint64 categoryId);
    // Backend rows joined with local rows not yet on the backend's answer, by id.
    QCoro::Task<QList<SubcategoryRow>> queryForCategoryIds(QList<qint64> categoryIds);
    QCoro::Task<QList<SubcategoryRow>> queryForUser(QString userId);
    // The same read from the backend whatever the table's source (callers that fall
    // back to queryForUser after a time limit).
    QCoro::Task<QList<SubcategoryRow>> queryForUserLatest(QString userId);

    // Every subcategory of the wallet, oldest first, always from the backend.
    QCoro::Task<QList<SubcategoryRow>> queryForWallet(qint64 walletId);

    // The category with its subcategories as the detail page lists them, always from
    // the backend: one row per subcategory, or one row without subcategory_id.
    QCoro::Task<QList<SubcategoryViewRow>> queryViewForCategory(qint64 categoryId);

    // A new row owned by the signed-in user, written to the backend first (the caller
    // gets its backend id), then copied locally.
    QCoro::Task<SubcategoryRow> insert(QJsonObject data);
    QCoro::Task<void> update(qint64 id, QJsonObject data);
    QCoro::Task<void> remove(qint64 id);

private:
    SourceSelector<SubcategorySource, SubcategoryLocalSource, SubcategoryRemoteSource> sources_;
};
