#pragma once

#include <QStringList>
#include <QVariantList>

#include "repositories/input_source.h"

class LocalDatabase;

// Transactions in the local database: the table input (its id the client uuid, the
// backend id in server_id) and the view input_view. Its writes join the upload queue;
// its copies of writes the backend already holds do not.
class InputLocalSource : public InputSource {
public:
    explicit InputLocalSource(LocalDatabase& database);

    QCoro::Task<QList<InputViewRow>> queryView(InputViewFilter filter) override;
    Stream<QList<InputViewRow>> watchView(InputViewFilter filter) override;
    bool searchMatchesMemberName() const override { return false; }
    QCoro::Task<std::optional<InputRow>> queryOne(QString key, QJsonValue value) override;
    QCoro::Task<std::optional<QDateTime>> queryLatestTransferInDate(qint64 walletId) override;
    QCoro::Task<QList<QDateTime>> queryLogTimesSince(QString userId, QString sinceDay) override;

    // A missing client_uuid gets a new one, a missing created_at the present moment.
    QCoro::Task<InputRow> insert(QJsonObject data) override;
    // Throws for a key of data that is not a column (id, client_uuid and version are
    // left out), and for a match that is not safe.
    QCoro::Task<void> update(QJsonObject match, QJsonObject data) override;
    QCoro::Task<void> remove(QJsonObject match) override;

    // Copies, never uploaded: keys of data that are not columns stay backend-only; an
    // unsafe match changes nothing.
    QCoro::Task<void> insertCopy(QJsonObject data);
    QCoro::Task<void> updateCopy(QJsonObject match, QJsonObject data);
    QCoro::Task<void> removeCopy(QJsonObject match);

    // The local columns of the input table, in write order.
    static const QStringList& columns();
    // The local form of a value written to the column.
    static QVariant toSqlite(const QString& column, const QJsonValue& value);
    // The WHERE clause of a match, with its arguments; none when the match is not safe
    // (no entry, a null value or an empty list) or names a column the table lacks.
    struct Where {
        QString clause;
        QVariantList values;
    };
    static std::optional<Where> whereClause(const QJsonObject& match);
    static bool isSafeMatch(const QJsonObject& match);

private:
    QCoro::Task<InputRow> insertRow(QJsonObject data, bool upload);
    QCoro::Task<void> updateRows(QJsonObject match, QJsonObject data, bool upload);
    QCoro::Task<void> removeRows(QJsonObject match, bool upload);
    QCoro::Task<void> write(QString sql, QVariantList values, bool upload);

    LocalDatabase& database_;
};
