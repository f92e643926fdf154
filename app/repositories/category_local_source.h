#pragma once

#include <QJsonObject>

#include "repositories/category_source.h"
#include "repositories/local_copy_table.h"

class LocalDatabase;
class CategoryRemoteSource;

// Categories in the local database: the table category (its id the decimal text of the
// backend id, the backend id also in server_id). While the first download runs a
// wallet's local list may still be empty: it is then the backend's (given up after 5 s).
class CategoryLocalSource : public CategorySource {
public:
    CategoryLocalSource(LocalDatabase& database, CategoryRemoteSource& backend);

    QCoro::Task<QList<CategoryRow>> queryForWallet(qint64 walletId, QString type) override;
    QCoro::Task<QList<CategoryViewRow>> queryViewByIds(QList<qint64> ids) override;
    // Every icon URL the local copy's categories name, once each.
    QCoro::Task<QStringList> queryIconImageUrls();

    // Copies of backend writes, never uploaded; icon_data arrives only through sync.
    QCoro::Task<void> insertCopy(CategoryRow row);
    QCoro::Task<void> updateCopy(qint64 id, QJsonObject data);
    QCoro::Task<void> removeCopy(qint64 id);

private:
    LocalDatabase& database_;
    CategoryRemoteSource& backend_;
    LocalCopyTable copies_;
};
