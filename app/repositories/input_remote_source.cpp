/*
 * Turns transaction reads and writes into PostgREST queries on the table input and the view
 * input_view. A read packs its conditions into a lambda that queryTypedRows or queryMaybeRow
 * applies when the request is made, so the lambdas capture what they need by value. Updates and
 * deletes get their conditions from a match object through applyMatch. watchView wraps queryView,
 * so a stream and a single read agree on the rows of a filter.
 */
#include "repositories/input_remote_source.h"

#include <QJsonArray>

#include "backend/supabase/database/row_date_text.h"
#include "backend/supabase/database/supa_serialize.h"
#include "backend/supabase/database/typed_table_query.h"
#include "repositories/source_watches.h"

namespace {

using ApplyQuery = SupabaseTable<InputRow>::ApplyQuery;

// Joins the entries with AND: a list becomes an in filter, any other value an equality. {"id": [4,
// 7], "type": "Transfer"} reads id in (4, 7) and type equal to Transfer. An empty match adds no
// condition and so covers every row; callers must rule that out first, as InputRepository does
// with isSafeMatch.
PostgrestQuery applyMatch(PostgrestQuery query, const QJsonObject& match) {
    for (auto it = match.begin(); it != match.end(); ++it) {
        if (it.value().isArray()) {
            QList<QJsonValue> values;
            for (const QJsonValue& v : it.value().toArray()) values << v;
            query.inFilter(it.key(), values);
        } else {
            query.eq(it.key(), it.value());
        }
    }
    return query;
}

}  // namespace

InputRemoteSource::InputRemoteSource(RepositoryChanges& changes) : changes_(changes) {}

QCoro::Task<QList<InputViewRow>> InputRemoteSource::queryView(InputViewFilter filter) {
    // The backend compares moments: from the first day's start to before the day after
    // the last, so the last day counts whatever the time of its entries.
    const QString from = filter.start.isValid() ? rowDayText(filter.start.toLocalTime().date()) : QString();
    // An open end (none, or the last day of year 9999) is past every date the column can hold.
    const QDate after = filter.end.isValid() ? filter.end.toLocalTime().date().addDays(1) : QDate();
    // An end of 31 March 18:00 becomes "before 1 April"; 31 December 9999 plus a day falls in year
    // 10000 and leaves the text empty, which the lambda below takes as no bound.
    const QString to = after.isValid() && after.year() <= 9999 ? rowDayText(after) : QString();
    // A missing list and an empty one end up alike: no condition on that column. A caller for whom
    // an empty list means no rows has to return before calling.
    QList<QJsonValue> ids, walletIds;
    if (filter.ids)
        for (qint64 id : *filter.ids) ids << QJsonValue(id);
    // When idColumn is wallet_id, ids already names the wallets, and walletIds is ignored.
    if (filter.walletIds && filter.idColumn != QLatin1String("wallet_id"))
        for (qint64 id : *filter.walletIds) walletIds << QJsonValue(id);
    ApplyQuery apply = [filter, from, to, ids, walletIds](PostgrestQuery q) {
        if (!from.isEmpty()) q.gte(QStringLiteral("date"), from);
        if (!to.isEmpty()) q.lt(QStringLiteral("date"), to);
        if (!ids.isEmpty()) q.inFilter(filter.idColumn, ids);
        if (!walletIds.isEmpty()) q.inFilter(QStringLiteral("wallet_id"), walletIds);
        if (filter.withoutZeroAmounts) q.neq(QStringLiteral("amount"), 0);
        if (!filter.categoryType.isEmpty()) q.eq(QStringLiteral("category_type"), filter.categoryType);
        if (!filter.text.isEmpty()) {
            // One quoted value, so the filter syntax's own characters match literally.
            const QString value = PostgrestQuery::quotedValueText(QLatin1Char('%') + filter.text + QLatin1Char('%'));
            // Searching cof gives item.ilike."%cof%" and the same for the other three columns. The
            // commas make them alternatives inside one or group, which still has to hold along
            // with the date and id conditions.
            QStringList conditions;
            for (const char* column : {"item", "category_title", "subcategory_title", "user_name"})
                conditions << QString::fromLatin1(column) + QStringLiteral(".ilike.") + value;
            q.or_(conditions.join(QLatin1Char(',')));
        }
        q.order(QStringLiteral("date"), false).order(QStringLiteral("created_at"), false);
        return q;
    };
    co_return co_await queryTypedRows(InputViewTable(), std::move(apply));
}

QCoro::Task<std::optional<InputViewRow>> InputRemoteSource::queryViewById(qint64 id) {
    ApplyQuery apply = [id](PostgrestQuery q) { return q.eq(QStringLiteral("id"), id); };
    const QList<InputViewRow> rows = co_await queryTypedRows(InputViewTable(), std::move(apply), 1);
    if (rows.isEmpty()) co_return std::nullopt;
    co_return rows.first();
}

QCoro::Task<QList<InputViewRow>> InputRemoteSource::queryViewRows(SupabaseTable<InputViewRow>::ApplyQuery filter) {
    co_return co_await queryTypedRows(InputViewTable(), std::move(filter));
}

QCoro::Task<QList<InputViewRow>> InputRemoteSource::queryWalletViewPages(qint64 walletId,
                                                                       std::optional<QDate> firstDay,
                                                                       std::optional<QDate> lastDay, int pageSize) {
    const QString from = firstDay ? rowDayText(*firstDay) : QString();
    const QString to = lastDay ? rowDayText(lastDay->addDays(1)) : QString();
    QList<InputViewRow> all;
    // With pageSize 1000 and 2300 rows the offsets are 0, 1000 and 2000, and the third page of 300
    // ends the loop; with exactly 2000 rows a third, empty page ends it. pageSize must be above
    // zero, since no page is shorter than 0 rows.
    for (int offset = 0;; offset += pageSize) {
        ApplyQuery apply = [walletId, from, to, offset, pageSize](PostgrestQuery q) {
            q.eq(QStringLiteral("wallet_id"), walletId);
            if (!from.isEmpty()) q.gte(QStringLiteral("date"), from);
            if (!to.isEmpty()) q.lt(QStringLiteral("date"), to);
            q.order(QStringLiteral("id"), true).offset(offset).limit(pageSize);
            return q;
        };
        const QList<InputViewRow> page = co_await queryTypedRows(InputViewTable(), std::move(apply));
        all += page;
        if (page.size() < pageSize) co_return all;
    }
}

Stream<QList<InputViewRow>> InputRemoteSource::watchView(InputViewFilter filter) {
    // The closure runs again later and holds this as a plain pointer, so the source must outlive
    // the stream.
    std::function<QCoro::Task<QList<InputViewRow>>()> read = [this, filter] { return queryView(filter); };
    return backendWatch(changes_, QStringLiteral("input"), std::move(read));
}

QCoro::Task<std::optional<InputRow>> InputRemoteSource::queryOne(QString key, QJsonValue value) {
    ApplyQuery apply = [key, value](PostgrestQuery q) { return q.eq(key, value); };
    co_return co_await InputTable().queryMaybeRow(std::move(apply));
}

// An incoming transfer is the row where wallet_id and destination_wallet_id are both this wallet.
// The result is none when there is no such row and also when the row has no date.
QCoro::Task<std::optional<QDateTime>> InputRemoteSource::queryLatestTransferInDate(qint64 walletId) {
    ApplyQuery apply = [walletId](PostgrestQuery q) {
        q.eq(QStringLiteral("wallet_id"), walletId)
            .eq(QStringLiteral("type"), QStringLiteral("Transfer"))
            .eq(QStringLiteral("destination_wallet_id"), walletId)
            .order(QStringLiteral("date"), false);
        return q;
    };
    const std::optional<InputRow> row = co_await InputTable().queryMaybeRow(std::move(apply));
    co_return row ? row->date() : std::nullopt;
}

QCoro::Task<QList<QDateTime>> InputRemoteSource::queryLogTimesSince(QString userId, QString sinceDay) {
    ApplyQuery since = [userId, sinceDay](PostgrestQuery q) {
        return q.eq(QStringLiteral("user_id"), userId).gte(QStringLiteral("created_at"), sinceDay);
    };
    const QList<InputRow> rows = co_await queryRows(std::move(since));
    QList<QDateTime> times;
    for (const InputRow& row : rows) {
        // A null flag counts as false, so only rows marked as recurring or onboarding are passed
        // over.
        if (row.isRecurring().value_or(false) || row.isOnboarding().value_or(false)) continue;
        if (auto at = supaParseDateTime(row.data().value(QStringLiteral("created_at")).toString())) times.append(*at);
    }
    co_return times;
}

QCoro::Task<InputRow> InputRemoteSource::insert(QJsonObject data) { co_return co_await InputTable().insert(data); }

QCoro::Task<void> InputRemoteSource::update(QJsonObject match, QJsonObject data) {
    ApplyQuery filter = [match](PostgrestQuery q) { return applyMatch(std::move(q), match); };
    co_await InputTable().update(data, std::move(filter));
}

QCoro::Task<QList<InputRow>> InputRemoteSource::updateReturningRows(QJsonObject match, QJsonObject data) {
    ApplyQuery filter = [match](PostgrestQuery q) { return applyMatch(std::move(q), match); };
    co_return co_await InputTable().update(data, std::move(filter), true);
}

QCoro::Task<void> InputRemoteSource::remove(QJsonObject match) {
    ApplyQuery filter = [match](PostgrestQuery q) { return applyMatch(std::move(q), match); };
    co_await InputTable().delete_(std::move(filter));
}

// queryLogTimesSince reads through here as well, so an override feeds both.
QCoro::Task<QList<InputRow>> InputRemoteSource::queryRows(SupabaseTable<InputRow>::ApplyQuery filter) {
    co_return co_await queryTypedRows(InputTable(), std::move(filter));
}
