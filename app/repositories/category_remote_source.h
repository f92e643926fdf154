#pragma once

#include <QJsonObject>

#include "repositories/category_source.h"

// Categories on the backend: the table category and the view category_view. Tests
// derive fakes from it.
class CategoryRemoteSource : public CategorySource {
public:
    using ApplyQuery = SupabaseTable<CategoryRow>::ApplyQuery;

    QCoro::Task<QList<CategoryRow>> queryForWallet(qint64 walletId, QString type) override;
    // The same, given up after timeoutMs (0: no limit).
    virtual QCoro::Task<QList<CategoryRow>> queryForWalletWithin(qint64 walletId, QString type, int timeoutMs);
    QCoro::Task<QList<CategoryViewRow>> queryViewByIds(QList<qint64> ids) override;
    // Every category of the wallet, from the view category_view, in the backend's order.
    virtual QCoro::Task<QList<CategoryViewRow>> queryViewForWallet(qint64 walletId);
    virtual QCoro::Task<QList<CategoryRow>> queryRows(ApplyQuery filter);
    // Whether the wallet is the user's own.
    virtual QCoro::Task<bool> isWalletOwnedBy(qint64 walletId, QString userId);

    virtual QCoro::Task<CategoryRow> insert(QJsonObject data);
    virtual QCoro::Task<void> update(qint64 id, QJsonObject data);
    virtual QCoro::Task<void> remove(qint64 id);
};
