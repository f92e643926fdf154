#pragma once

#include "repositories/input_source.h"

class RepositoryChanges;

// Transactions on the backend: the table input and the view input_view. A watch reads
// again after every write the repositories make to input. Tests derive fakes from it.
class InputRemoteSource : public InputSource {
public:
    explicit InputRemoteSource(RepositoryChanges& changes);

    QCoro::Task<QList<InputViewRow>> queryView(InputViewFilter filter) override;
    QCoro::Task<std::optional<InputViewRow>> queryViewById(qint64 id);
    QCoro::Task<QList<InputViewRow>> queryViewRows(SupabaseTable<InputViewRow>::ApplyQuery filter);
    // Every view row of the wallet, all kinds and zero amounts too, read a page at a time
    // (by id, so pages neither overlap nor skip) until a page comes back short; with
    // days, from the first day's start to before the day after the last.
    QCoro::Task<QList<InputViewRow>> queryWalletViewPages(qint64 walletId, std::optional<QDate> firstDay,
                                                          std::optional<QDate> lastDay, int pageSize);
    Stream<QList<InputViewRow>> watchView(InputViewFilter filter) override;
    bool searchMatchesMemberName() const override { return true; }
    QCoro::Task<std::optional<InputRow>> queryOne(QString key, QJsonValue value) override;
    QCoro::Task<std::optional<QDateTime>> queryLatestTransferInDate(qint64 walletId) override;
    QCoro::Task<QList<QDateTime>> queryLogTimesSince(QString userId, QString sinceDay) override;

    QCoro::Task<InputRow> insert(QJsonObject data) override;
    QCoro::Task<void> update(QJsonObject match, QJsonObject data) override;
    // The changed rows as the backend returns them.
    virtual QCoro::Task<QList<InputRow>> updateReturningRows(QJsonObject match, QJsonObject data);
    QCoro::Task<void> remove(QJsonObject match) override;
    virtual QCoro::Task<QList<InputRow>> queryRows(SupabaseTable<InputRow>::ApplyQuery filter);

private:
    RepositoryChanges& changes_;
};
