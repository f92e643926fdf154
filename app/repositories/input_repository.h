#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/input.h"
#include "backend/supabase/database/tables/input_view.h"
#include "kivo/util/stream.h"

// Transactions: the backend table input and view input_view, or their local
// counterparts when "input" is local-first. New transactions may be written locally
// first; the sync connector uploads them later. Date bounds are local date-times and
// cover whole days, both included. A wallet list of none means "every wallet" on the
// backend; locally an empty or missing list gives no rows.
class InputRepository {
public:
    using WalletIds = std::optional<QList<qint64>>;
    using ApplyQuery = SupabaseTable<InputRow>::ApplyQuery;

    QCoro::Task<QList<InputViewRow>> queryInputView(QDateTime start, QDateTime end, WalletIds walletIds);
    Stream<QList<InputViewRow>> watchInputView(QDateTime start, QDateTime end, WalletIds walletIds);
    QCoro::Task<QList<InputViewRow>> queryInputViewByCategories(QList<qint64> categoryIds, QDateTime start, QDateTime end);
    QCoro::Task<QList<InputViewRow>> queryInputViewBySubcategories(QDateTime start, QDateTime end,
                                                                  QList<qint64> subcategoryIds);
    // A missing start is 1 January 2020, a missing end 31 December 2030.
    QCoro::Task<QList<InputViewRow>> searchInputView(QString text, WalletIds walletIds,
                                                     std::optional<QDateTime> start = std::nullopt,
                                                     std::optional<QDateTime> end = std::nullopt);
    QCoro::Task<std::optional<InputRow>> queryByServerId(qint64 id);
    QCoro::Task<std::optional<InputRow>> queryByClientUuid(QString clientUuid);
    QCoro::Task<std::optional<QDateTime>> queryLatestTransferInDate(qint64 walletId);
    QCoro::Task<QList<InputRow>> queryRows(ApplyQuery filter);

    // source: "manual", "import", "chat", ...; an import reports no analytics event.
    QCoro::Task<InputRow> insert(QJsonObject data, QString source);
    QCoro::Task<InputRow> insertOnlineMirrored(QJsonObject data, QString source,
                                               std::optional<QString> analyticsInputMode = std::nullopt,
                                               std::optional<QString> analyticsText = std::nullopt,
                                               std::optional<bool> analyticsIsUncategorised = std::nullopt);
    QCoro::Task<void> updateByServerId(qint64 id, QJsonObject data);
    QCoro::Task<QList<InputRow>> updateOnlineMirroredByServerId(qint64 id, QJsonObject data);
    QCoro::Task<void> updateByClientUuid(QString clientUuid, QJsonObject data);
    // match: column -> value, or -> list of values; "id" is the backend id. A match with
    // no entry, a null value or an empty list changes nothing.
    QCoro::Task<void> updateOnlineMirroredWhere(QJsonObject match, QJsonObject data);
    QCoro::Task<void> deleteByServerId(qint64 id);
    QCoro::Task<void> deleteOnlineMirroredByServerId(qint64 id);
    QCoro::Task<void> deleteOnlineMirroredByServerIds(QList<qint64> ids);
    QCoro::Task<void> deleteOnlineMirroredWhere(QJsonObject match);
    QCoro::Task<void> deleteByClientUuid(QString clientUuid);

    // Called when a write touches savings or debts, so the milestone sweep runs again
    // soon (the milestone service installs it).
    static void setMilestoneRecheck(std::function<void()> recheck);

    // The local columns of the input table, in write order.
    static const QStringList& localColumns();
    // The local form of a value written to the input table's column.
    static QVariant toSqlite(const QString& column, const QJsonValue& value);
    // The WHERE clause of a match map against the local table, with its arguments;
    // none when the match is not safe or names a column the table does not have.
    struct LocalWhere {
        QString clause;
        QVariantList values;
    };
    static std::optional<LocalWhere> localWhereClause(const QJsonObject& match);
    static bool isSafeMatch(const QJsonObject& match);

private:
    static bool localFirst();
    // The first row whose column (local / backend name) holds the value.
    QCoro::Task<std::optional<InputRow>> queryOne(QString localColumn, QString backendColumn, QJsonValue value);
    QCoro::Task<InputRow> insertLocal(QJsonObject data, bool upload);
    // The SET list of a local update (every key but id, client_uuid and version);
    // throws for a key that is not a local column.
    QCoro::Task<void> updateLocal(const QString& whereColumn, QVariant whereValue, QJsonObject data, bool upload);
    QCoro::Task<QList<InputViewRow>> queryInputViewByColumn(QString column, QList<qint64> ids, QDateTime start,
                                                            QDateTime end);
    Stream<QList<InputViewRow>> watchInputViewLocal(QDateTime start, QDateTime end, QList<qint64> walletIds);
    Stream<QList<InputViewRow>> watchInputViewUpgradable(QDateTime start, QDateTime end, WalletIds walletIds);
    void flagMilestoneRecheck(const QJsonObject& data);
};
