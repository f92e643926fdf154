/*
 * Sends each transaction read or write down one of two roads held by sources_. Plain calls go to
 * current(), the source in use at the moment; confirmed writes go to remote() first and then
 * replay the change on the local copy through mirror(). A write calls sources_.wrote() only after
 * its awaits, so one that throws announces nothing. Matches given by a caller pass isSafeMatch
 * before they reach the backend, and the two inserts also flag the milestone recheck.
 */
#include "repositories/input_repository.h"

#include <QJsonArray>
#include <QUuid>

#include "backend/supabase/database/row_date_text.h"
#include "backend/supabase/database/supa_serialize.h"
#include "kivo/custom_functions/local_day_start.h"
#include "repositories/local_sql.h"
#include "repositories/row_owner.h"
namespace {

const QString kTable = QStringLiteral("input");

// One function shared by all repositories, created on first use, so it can be installed before any
// repository exists. It stays empty until setMilestoneRecheck is called.
std::function<void()>& milestoneRecheck() {
    static std::function<void()> recheck;
    return recheck;
}

QJsonObject matchOf(const QString& key, const QJsonValue& value) {
    QJsonObject match;
    match.insert(key, value);
    return match;
}

// Ids 4 and 7 give {"id": [4, 7]}, which the remote source sends as one in filter. No ids give an
// empty list, which callers must stop themselves or leave to isSafeMatch.
QJsonObject matchOfIds(const QList<qint64>& ids) {
    QJsonArray values;
    for (qint64 id : ids) values.append(id);
    return matchOf(QStringLiteral("id"), values);
}

}  // namespace

// The remote source keeps a reference to registry.changes(), so that object must outlive the
// repository.
InputRepository::InputRepository(RepositoryRegistry& registry)
    : InputRepository(registry.contextFor(kTable), std::make_unique<InputRemoteSource>(registry.changes())) {}

InputRepository::InputRepository(RepositoryContext context, std::unique_ptr<InputRemoteSource> remote)
    : sources_(std::move(context), std::move(remote)) {}

const QStringList& InputRepository::localColumns() { return InputLocalSource::columns(); }
QVariant InputRepository::toSqlite(const QString& column, const QJsonValue& value) {
    return InputLocalSource::toSqlite(column, value);
}
bool InputRepository::isSafeMatch(const QJsonObject& match) { return InputLocalSource::isSafeMatch(match); }
std::optional<InputRepository::LocalWhere> InputRepository::localWhereClause(const QJsonObject& match) {
    // The backend's client_uuid is the local id, not a column of its own here.
    if (match.contains(QStringLiteral("client_uuid"))) return std::nullopt;
    return InputLocalSource::whereClause(match);
}

void InputRepository::setMilestoneRecheck(std::function<void()> recheck) { milestoneRecheck() = std::move(recheck); }

// The wallets go into filter.ids, which is matched against filter.idColumn, and not into
// filter.walletIds. The category and subcategory reads pass their own ids through the same
// parameter and then set idColumn to suit; walletIds is left for a second condition beside them.
InputViewFilter InputRepository::viewFilter(QDateTime start, QDateTime end, WalletIds walletIds) const {
    InputViewFilter filter;
    filter.start = start;
    filter.end = end;
    filter.ids = walletIds;
    return filter;
}

// An absent key and an explicit null both count as no link. {"savings_id": null, "debt_id": 12}
// passes over the first key and triggers on the second; the return then keeps a row with several
// links from triggering more than once.
void InputRepository::flagMilestoneRecheck(const QJsonObject& data) {
    for (const char* key : {"savings_id", "debt_id", "linking_savings_id", "linking_debt_id"}) {
        const QJsonValue v = data.value(QLatin1String(key));
        if (!v.isNull() && !v.isUndefined()) {
            // The first call fetches the stored function, the second runs it. Calling an empty
            // std::function would throw, hence the test.
            if (milestoneRecheck()) milestoneRecheck()();
            return;
        }
    }
}

// Queries

QCoro::Task<QList<InputViewRow>> InputRepository::queryInputView(QDateTime start, QDateTime end, WalletIds walletIds) {
    InputViewFilter filter = viewFilter(start, end, walletIds);
    // watchInputView sets the same flag; keep the two alike, or the stream and the single read
    // would show different rows.
    filter.withoutZeroAmounts = true;
    co_return co_await sources_.current().queryView(filter);
}

Stream<QList<InputViewRow>> InputRepository::watchInputView(QDateTime start, QDateTime end, WalletIds walletIds) {
    InputViewFilter filter = viewFilter(start, end, walletIds);
    filter.withoutZeroAmounts = true;
    // The opener is given its source instead of capturing one, which leaves the choice between
    // local and backend to sources_.watch.
    std::function<Stream<QList<InputViewRow>>(InputSource&)> open = [filter](InputSource& s) { return s.watchView(filter); };
    return sources_.watch(std::move(open), true);
}

QCoro::Task<QList<InputViewRow>> InputRepository::queryInputViewOfType(QDateTime start, QDateTime end,
                                                                       WalletIds walletIds, QString categoryType) {
    InputViewFilter filter = viewFilter(start, end, walletIds);
    // withoutZeroAmounts is left at its default here, unlike in queryInputView.
    filter.categoryType = categoryType;
    co_return co_await sources_.remote().queryView(filter);
}

QCoro::Task<QList<InputViewRow>> InputRepository::queryInputViewByCategories(QList<qint64> categoryIds, QDateTime start,
                                                                             QDateTime end, WalletIds walletIds) {
    // The remote source reads an empty id list as no condition, so without this return no
    // categories would mean all of them.
    if (categoryIds.isEmpty()) co_return QList<InputViewRow>{};
    InputViewFilter filter = viewFilter(start, end, categoryIds);
    filter.idColumn = QStringLiteral("category_id");
    // The category ids occupy filter.ids, so the wallets travel in their own field and both
    // conditions must hold.
    filter.walletIds = walletIds;
    co_return co_await sources_.current().queryView(filter);
}

QCoro::Task<QList<InputViewRow>> InputRepository::queryInputViewBySubcategories(QDateTime start, QDateTime end,
                                                                                QList<qint64> subcategoryIds) {
    // The same guard as for categories. No wallet condition is added here.
    if (subcategoryIds.isEmpty()) co_return QList<InputViewRow>{};
    InputViewFilter filter = viewFilter(start, end, subcategoryIds);
    filter.idColumn = QStringLiteral("subcategory_id");
    co_return co_await sources_.current().queryView(filter);
}

QCoro::Task<QList<InputViewRow>> InputRepository::searchInputView(QString text, WalletIds walletIds,
                                                                  std::optional<QDateTime> start,
                                                                  std::optional<QDateTime> end) {
    // The default end is only the first moment of 31 December 2030, yet the day counts in full:
    // the remote source turns it into "before 1 January 2031". Rows dated outside the default span
    // are not found unless the caller gives wider bounds.
    InputViewFilter filter = viewFilter(start.value_or(localDayStart(QDate(2020, 1, 1))),
                                        end.value_or(localDayStart(QDate(2030, 12, 31))), walletIds);
    filter.text = text;
    co_return co_await sources_.current().queryView(filter);
}

bool InputRepository::searchMatchesMemberName() const { return sources_.current().searchMatchesMemberName(); }

QCoro::Task<std::optional<InputRow>> InputRepository::queryByServerId(qint64 id) {
    co_return co_await sources_.current().queryOne(QStringLiteral("id"), id);
}

// Finds a row that was written locally and has no backend id yet, which queryByServerId cannot.
QCoro::Task<std::optional<InputRow>> InputRepository::queryByClientUuid(QString clientUuid) {
    co_return co_await sources_.current().queryOne(QStringLiteral("client_uuid"), clientUuid);
}

QCoro::Task<std::optional<QDateTime>> InputRepository::queryLatestTransferInDate(qint64 walletId) {
    co_return co_await sources_.current().queryLatestTransferInDate(walletId);
}

QCoro::Task<QList<InputRow>> InputRepository::queryRows(ApplyQuery filter) {
    co_return co_await sources_.remote().queryRows(std::move(filter));
}

QCoro::Task<QList<QDateTime>> InputRepository::queryLogTimesSince(QString userId, QString sinceDay) {
    co_return co_await sources_.current().queryLogTimesSince(userId, sinceDay);
}

QCoro::Task<QList<InputRow>> InputRepository::queryCreatedBetween(QString userId, QDateTime from, QDateTime to) {
    // created_at is compared as a moment, so both bounds are written in UTC: 09:00 in a zone two
    // hours ahead becomes 07:00.
    const QString start = supaDateTimeText(from.toUTC());
    const QString end = supaDateTimeText(to.toUTC());
    ApplyQuery created = [userId, start, end](PostgrestQuery q) {
        return q.eq(QStringLiteral("user_id"), userId)
            .gte(QStringLiteral("created_at"), start)
            .lte(QStringLiteral("created_at"), end);
    };
    co_return co_await sources_.remote().queryRows(std::move(created));
}

QCoro::Task<int> InputRepository::countCreatedSince(QString userId, QDateTime since) {
    const QString from = supaDateTimeText(since.toUTC());
    ApplyQuery created = [userId, from](PostgrestQuery q) {
        return q.eq(QStringLiteral("user_id"), userId).gte(QStringLiteral("created_at"), from);
    };
    // The rows themselves are fetched and counted here; no count query is involved.
    const QList<InputRow> rows = co_await sources_.remote().queryRows(std::move(created));
    co_return int(rows.size());
}

QCoro::Task<QList<InputViewRow>> InputRepository::queryOwnExpenses(QString userId, QDateTime from, QDateTime before) {
    // These bounds apply to the entry's own date, not to created_at. The end is excluded, so two
    // adjoining periods can share a bound without both taking the same row.
    const QString start = rowDateText(from);
    const QString end = rowDateText(before);
    SupabaseTable<InputViewRow>::ApplyQuery expenses = [userId, start, end](PostgrestQuery q) {
        return q.eq(QStringLiteral("user_id"), userId)
            .eq(QStringLiteral("category_type"), QStringLiteral("Expense"))
            .gte(QStringLiteral("date"), start)
            .lt(QStringLiteral("date"), end);
    };
    co_return co_await sources_.remote().queryViewRows(std::move(expenses));
}

// Writes

QCoro::Task<InputRow> InputRepository::insert(QJsonObject data) {
    const QJsonObject owned = withSignedInOwner(std::move(data));
    const InputRow row = co_await sources_.current().insert(owned);
    sources_.wrote();
    flagMilestoneRecheck(owned);
    co_return row;
}

QCoro::Task<InputRow> InputRepository::insertConfirmed(QJsonObject data) {
    data = withSignedInOwner(std::move(data));
    const QJsonValue given = data.value(QStringLiteral("client_uuid"));
    // A missing, non-string or empty client_uuid is replaced by a new one. The backend row and its
    // local copy carry the same value, which ties them together.
    const QString clientUuid =
        given.isString() && !given.toString().isEmpty() ? given.toString() : QUuid::createUuid().toString(QUuid::WithoutBraces);
    QJsonObject withUuid = data;
    withUuid.insert(QStringLiteral("client_uuid"), clientUuid);
    const InputRow stored = co_await sources_.remote().insert(withUuid);
    // The copy is built from what was sent; only the id and created_at come from the stored row.
    // The backend's id becomes server_id, because the local table's own id is the client uuid.
    QJsonObject local = withUuid;
    local.insert(QStringLiteral("server_id"), stored.data().value(QStringLiteral("id")));
    local.insert(QStringLiteral("created_at"), utcTimeText(stored.data().value(QStringLiteral("created_at"))));
    // The backend holds the row already: the local copy must not be uploaded again.
    std::function<QCoro::Task<void>(InputLocalSource&)> copy = [local](InputLocalSource& l) { return l.insertCopy(local); };
    co_await sources_.mirror(std::move(copy));
    sources_.wrote();
    flagMilestoneRecheck(data);
    co_return stored;
}

QCoro::Task<void> InputRepository::updateByServerId(qint64 id, QJsonObject data) {
    co_await sources_.current().update(matchOf(QStringLiteral("id"), id), data);
    sources_.wrote();
}

QCoro::Task<QList<InputRow>> InputRepository::updateConfirmedByServerId(qint64 id, QJsonObject data) {
    const QJsonObject match = matchOf(QStringLiteral("id"), id);
    const QList<InputRow> changed = co_await sources_.remote().updateReturningRows(match, data);
    // The copy replays the match and columns that were sent, not the rows that came back.
    std::function<QCoro::Task<void>(InputLocalSource&)> copy = [match, data](InputLocalSource& l) {
        return l.updateCopy(match, data);
    };
    co_await sources_.mirror(std::move(copy));
    sources_.wrote();
    co_return changed;
}

QCoro::Task<void> InputRepository::updateByClientUuid(QString clientUuid, QJsonObject data) {
    co_await sources_.current().update(matchOf(QStringLiteral("client_uuid"), clientUuid), data);
    sources_.wrote();
}

QCoro::Task<void> InputRepository::updateConfirmedWhere(QJsonObject match, QJsonObject data) {
    // Returns without an error and without announcing a write. An empty match must not get past
    // here, as applyMatch would turn it into an update of every row.
    if (!isSafeMatch(match) || data.isEmpty()) co_return;
    co_await sources_.remote().update(match, data);
    std::function<QCoro::Task<void>(InputLocalSource&)> copy = [match, data](InputLocalSource& l) {
        return l.updateCopy(match, data);
    };
    co_await sources_.mirror(std::move(copy));
    sources_.wrote();
}

// Each row is its own request, so the backend does not undo them as a unit; the method does it by
// hand. It reads all earlier values before the first write, writes in order, and on a failure puts
// back what was written.
QCoro::Task<void> InputRepository::updateConfirmedTogether(QList<InputRowChange> changes) {
    // What the rows hold now, to put back should a later write fail.
    QList<InputRowChange> undo;
    for (const InputRowChange& change : changes) {
        const std::optional<InputRow> before = co_await sources_.remote().queryOne(QStringLiteral("id"), change.id);
        InputRowChange back{change.id, {}};
        // Only the columns about to change are saved: setting amount to 50 on a row holding 30
        // saves amount 30. A row that was not found saves nothing but is still appended, so
        // undo[i] keeps belonging to changes[i].
        for (auto it = change.columns.begin(); before && it != change.columns.end(); ++it)
            back.columns.insert(it.key(), before->data().value(it.key()));
        undo.append(back);
    }
    // Counts the writes that returned. If the second of three throws, written is 1: the first row
    // is put back, the second is not touched again and the third was never sent.
    qsizetype written = 0;
    // The exception is kept for later because C++ does not allow co_await inside a catch handler,
    // and putting rows back needs it.
    std::exception_ptr failure;
    for (const InputRowChange& change : changes) {
        try {
            co_await sources_.remote().update(matchOf(QStringLiteral("id"), change.id), change.columns);
        } catch (...) {
            failure = std::current_exception();
            break;
        }
        ++written;
    }
    if (failure) {
        for (qsizetype i = 0; i < written; ++i) {
            // Nothing was saved for this row, so there is nothing to write back.
            if (undo[i].columns.isEmpty()) continue;
            try {
                co_await sources_.remote().update(matchOf(QStringLiteral("id"), undo[i].id), undo[i].columns);
            } catch (const std::exception& e) {
                // A failed put-back is only logged, so the remaining rows still get theirs and the
                // caller receives the first error.
                logLine(QStringLiteral("[repository]"),
                        QStringLiteral("a row written together could not be put back: ") + QString::fromUtf8(e.what()));
            }
        }
        // Leaves before the mirror loop and wrote(), so the local copy keeps its earlier values.
        std::rethrow_exception(failure);
    }
    for (const InputRowChange& change : changes) {
        const QJsonObject match = matchOf(QStringLiteral("id"), change.id);
        const QJsonObject columns = change.columns;
        std::function<QCoro::Task<void>(InputLocalSource&)> copy = [match, columns](InputLocalSource& l) {
            return l.updateCopy(match, columns);
        };
        co_await sources_.mirror(std::move(copy));
    }
    sources_.wrote();
}

QCoro::Task<void> InputRepository::deleteByServerId(qint64 id) {
    co_await sources_.current().remove(matchOf(QStringLiteral("id"), id));
    sources_.wrote();
}

QCoro::Task<void> InputRepository::deleteTogetherByServerIds(QList<qint64> ids) {
    if (ids.isEmpty()) co_return;
    // One remove call with the whole list keeps the rows together; a call per id could delete one
    // leg and fail on the other.
    co_await sources_.current().remove(matchOfIds(ids));
    sources_.wrote();
}

QCoro::Task<void> InputRepository::deleteConfirmedByServerId(qint64 id) {
    co_await deleteConfirmedWhere(matchOf(QStringLiteral("id"), id));
}

QCoro::Task<QList<InputViewRow>> InputRepository::queryWalletAllPages(qint64 walletId, std::optional<QDate> firstDay,
                                                                    std::optional<QDate> lastDay) {
    // Must not exceed the number of rows the backend returns per request: a page cut short would
    // be taken for the last one.
    constexpr int kPageSize = 1000;
    co_return co_await sources_.remote().queryWalletViewPages(walletId, firstDay, lastDay, kPageSize);
}

QCoro::Task<std::optional<InputViewRow>> InputRepository::queryViewByServerId(qint64 id) {
    co_return co_await sources_.remote().queryViewById(id);
}

// An empty list is refused by isSafeMatch in deleteConfirmedWhere, so it deletes nothing.
QCoro::Task<void> InputRepository::deleteConfirmedByServerIds(QList<qint64> ids) {
    co_await deleteConfirmedWhere(matchOfIds(ids));
}

// The backend goes first: if it fails, the exception leaves the local copy as it was. The call to
// wrote() is made by forgetLocalCopiesWhere.
QCoro::Task<void> InputRepository::deleteConfirmedWhere(QJsonObject match) {
    if (!isSafeMatch(match)) co_return;
    co_await sources_.remote().remove(match);
    co_await forgetLocalCopiesWhere(std::move(match));
}

QCoro::Task<void> InputRepository::forgetLocalCopiesWhere(QJsonObject match) {
    // Checked again because callers also come here directly, not only through
    // deleteConfirmedWhere.
    if (!isSafeMatch(match)) co_return;
    std::function<QCoro::Task<void>(InputLocalSource&)> copy = [match](InputLocalSource& l) { return l.removeCopy(match); };
    co_await sources_.mirror(std::move(copy));
    sources_.wrote();
}

// Also reaches a row that has not been uploaded and so has no backend id to delete by.
QCoro::Task<void> InputRepository::deleteByClientUuid(QString clientUuid) {
    co_await sources_.current().remove(matchOf(QStringLiteral("client_uuid"), clientUuid));
    sources_.wrote();
}
