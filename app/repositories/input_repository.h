#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/input.h"
#include "backend/supabase/database/tables/input_view.h"
#include "kivo/util/stream.h"
#include "repositories/input_local_source.h"
#include "repositories/input_remote_source.h"
#include "repositories/input_row_change.h"
#include "repositories/repository_registry.h"
#include "repositories/source_selector.h"

// Transactions: the backend table input and view input_view, or their local
// counterparts when "input" is local-first. The repository picks the road: the plain
// writes go where the table lives (locally first when "input" is local-first, the sync
// connector uploading them later, else to the backend); the confirmed writes are on
// the backend when they return (then copied locally), for callers that go on with the
// backend's row at once: its id in a chat card or a transfer's other leg, a view row
// read back, rows tied to backend records. The writer of a new transaction reports
// its analytics event once the write succeeded. Date bounds are local date-times and
// cover whole days, both included. A wallet list of none means "every wallet" on the
// backend; locally an empty or missing list gives no rows. "Every wallet" is every
// wallet the user belongs to now, on both roads: rows of a wallet they have left are
// read by no reader, however the local copy still holds them. Watches stay live either
// way: on the backend they read again after every write made here.
class InputRepository {
public:
    using WalletIds = std::optional<QList<qint64>>;
    using ApplyQuery = SupabaseTable<InputRow>::ApplyQuery;

    explicit InputRepository(RepositoryRegistry& registry);
    // With a remote source of the caller's (a test's fake).
    InputRepository(RepositoryContext context, std::unique_ptr<InputRemoteSource> remote);

    QCoro::Task<QList<InputViewRow>> queryInputView(QDateTime start, QDateTime end, WalletIds walletIds);
    Stream<QList<InputViewRow>> watchInputView(QDateTime start, QDateTime end, WalletIds walletIds);
    // From the backend whatever the source: the rows of one category type (none: every
    // wallet the user sees).
    QCoro::Task<QList<InputViewRow>> queryInputViewOfType(QDateTime start, QDateTime end, WalletIds walletIds,
                                                          QString categoryType);
    // The rows of the categories (none: no rows) in the wallets (none or empty: every
    // wallet); an invalid end reads on without a last day.
    QCoro::Task<QList<InputViewRow>> queryInputViewByCategories(QList<qint64> categoryIds, QDateTime start, QDateTime end,
                                                                WalletIds walletIds = std::nullopt);
    QCoro::Task<QList<InputViewRow>> queryInputViewBySubcategories(QDateTime start, QDateTime end,
                                                                  QList<qint64> subcategoryIds);
    // A missing start is 1 January 2020, a missing end 31 December 2030.
    QCoro::Task<QList<InputViewRow>> searchInputView(QString text, WalletIds walletIds,
                                                     std::optional<QDateTime> start = std::nullopt,
                                                     std::optional<QDateTime> end = std::nullopt);
    // Whether the watches follow every change at the moment, sync's included, without
    // being asked to read again (they do while transactions are read from the local
    // database; on the backend they follow only the writes made here).
    bool watchesFollowEveryChange() const { return sources_.readsLocal(); }
    // Whether searchInputView's text also matches the member's name.
    bool searchMatchesMemberName() const;
    QCoro::Task<std::optional<InputRow>> queryByServerId(qint64 id);
    // The backend's view row of one transaction (the chat's cards read it there, where
    // the joined names are current); none when it is gone.
    QCoro::Task<std::optional<InputViewRow>> queryViewByServerId(qint64 id);
    QCoro::Task<std::optional<InputRow>> queryByClientUuid(QString clientUuid);
    // From the backend, for an export: every transaction of the wallet, of every kind,
    // read page by page until none is left; with days, those from the first day through
    // the whole last day.
    QCoro::Task<QList<InputViewRow>> queryWalletAllPages(qint64 walletId, std::optional<QDate> firstDay = {},
                                                         std::optional<QDate> lastDay = {});
    QCoro::Task<std::optional<QDateTime>> queryLatestTransferInDate(qint64 walletId);
    QCoro::Task<QList<InputRow>> queryRows(ApplyQuery filter);
    // When the user logged entries (see InputSource::queryLogTimesSince), from the
    // current source.
    QCoro::Task<QList<QDateTime>> queryLogTimesSince(QString userId, QString sinceDay);
    // From the backend: the user's entries created from `from` through `to` (both
    // included, any time of day).
    QCoro::Task<QList<InputRow>> queryCreatedBetween(QString userId, QDateTime from, QDateTime to);
    // From the backend: how many of the user's entries, in all wallets, were created at
    // or after the moment (whatever date they are for).
    QCoro::Task<int> countCreatedSince(QString userId, QDateTime since);
    // From the backend: the user's own expenses, in all wallets, dated from `from` to
    // before `before` (local date-times).
    QCoro::Task<QList<InputViewRow>> queryOwnExpenses(QString userId, QDateTime from, QDateTime before);

    // A new transaction owned by the signed-in user, written where the table lives: the
    // caller gets the row at once, offline too, but a local row has no backend id until
    // it is uploaded.
    QCoro::Task<InputRow> insert(QJsonObject data);
    // The same, confirmed: stored on the backend (with its id and defaults) when this
    // returns, then copied locally; fails without the backend.
    QCoro::Task<InputRow> insertConfirmed(QJsonObject data);
    QCoro::Task<void> updateByServerId(qint64 id, QJsonObject data);
    // Confirmed; the rows the backend changed (none when no row has that id).
    QCoro::Task<QList<InputRow>> updateConfirmedByServerId(qint64 id, QJsonObject data);
    QCoro::Task<void> updateByClientUuid(QString clientUuid, QJsonObject data);
    // Confirmed. match: column -> value, or -> list of values; "id" is the backend id. A
    // match with no entry, a null value or an empty list changes nothing.
    QCoro::Task<void> updateConfirmedWhere(QJsonObject match, QJsonObject data);
    // Confirmed changes of rows that belong together (both legs of a transfer), each row
    // with its own columns, written on the backend in order. When one fails, the rows
    // already changed get their earlier values back and the error passes on; the local
    // copy takes the changes once all are in.
    QCoro::Task<void> updateConfirmedTogether(QList<InputRowChange> changes);
    QCoro::Task<void> deleteByServerId(qint64 id);
    // Rows that belong together (both legs of a transfer): deleted together or not at
    // all, locally as one upload.
    QCoro::Task<void> deleteTogetherByServerIds(QList<qint64> ids);
    // Confirmed deletes: gone from the backend (together, in one request) when they
    // return, then dropped from the local copy.
    QCoro::Task<void> deleteConfirmedByServerId(qint64 id);
    QCoro::Task<void> deleteConfirmedByServerIds(QList<qint64> ids);
    QCoro::Task<void> deleteConfirmedWhere(QJsonObject match);
    QCoro::Task<void> deleteByClientUuid(QString clientUuid);
    // Rows the backend has already deleted by itself (along with a record they pointed
    // at): the local copy drops them too, without queueing an upload.
    QCoro::Task<void> forgetLocalCopiesWhere(QJsonObject match);

    // Called when a write touches savings or debts, so the milestone sweep runs again
    // soon (the milestone service installs it).
    static void setMilestoneRecheck(std::function<void()> recheck);

    // The local columns of the input table, in write order.
    static const QStringList& localColumns();
    // The local form of a value written to the input table's column.
    static QVariant toSqlite(const QString& column, const QJsonValue& value);
    // The WHERE clause of a match map against the local table, with its arguments;
    // none when the match is not safe or names a column the table does not have.
    using LocalWhere = InputLocalSource::Where;
    static std::optional<LocalWhere> localWhereClause(const QJsonObject& match);
    static bool isSafeMatch(const QJsonObject& match);

private:
    InputViewFilter viewFilter(QDateTime start, QDateTime end, WalletIds walletIds) const;
    void flagMilestoneRecheck(const QJsonObject& data);

    SourceSelector<InputSource, InputLocalSource, InputRemoteSource> sources_;
};
