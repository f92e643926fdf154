/*
 * Reads and writes chat messages on the backend, using the table for writes and simple reads and
 * the view for history with its transaction data. Methods build a filter lambda and pass it to a
 * table object from backend_; no local copy is written here. Failures go to the caller, except
 * that insertOnce turns one kind of refusal into a lookup of the row already stored.
 */
#include "repositories/chat_history_repository.h"

#include "repositories/repository_registry.h"

#include <QJsonArray>

#include "backend/supabase/database/null_safe_postgrest_filters.h"
#include "backend/supabase/database/supa_serialize.h"
#include "platform/backend_client/backend_error.h"
#include "repositories/row_owner.h"

namespace {

// The lambda runs after this function has returned, so it holds copies of the column and the ids.
ChatHistoryTable::ApplyQuery whereIn(const QString& column, const QList<qint64>& ids) {
    return [column, ids](PostgrestQuery query) {
        QList<QJsonValue> values;
        for (qint64 id : ids) values.append(id);
        return query.inFilter(column, values);
    };
}

// An absent id is passed on to eqOrNone instead of leaving the filter out, since update and
// delete_ would then carry no row condition.
ChatHistoryTable::ApplyQuery byId(std::optional<qint64> id) {
    return [id](PostgrestQuery query) { return NullSafePostgrestFilters::eqOrNone(query, QStringLiteral("id"), id); };
}

}  // namespace

ChatHistoryRepository::ChatHistoryRepository(RepositoryRegistry& registry)
    : backend_(registry.backendSourceFor({QStringLiteral("chat_history"), QStringLiteral("chat_history_with_input_view")})) {}

QCoro::Task<void> ChatHistoryRepository::updateWallet(std::optional<qint64> id, std::optional<qint64> walletId) {
    QJsonObject change;
    // Without a wallet an explicit JSON null is sent, which clears the column. Leaving the key out
    // would keep the old wallet.
    change.insert(QStringLiteral("wallet_id"), walletId ? QJsonValue(*walletId) : QJsonValue(QJsonValue::Null));
    co_await backend_.table<ChatHistoryTable>().update(change, byId(id));
}

QCoro::Task<ChatHistoryRow> ChatHistoryRepository::insert(QJsonObject values) {
    co_return co_await backend_.table<ChatHistoryTable>().insert(withSignedInOwner(std::move(values)));
}

QCoro::Task<void> ChatHistoryRepository::update(std::optional<qint64> id, QJsonObject values) {
    co_await backend_.table<ChatHistoryTable>().update(values, byId(id));
}

QCoro::Task<void> ChatHistoryRepository::remove(std::optional<qint64> id) {
    co_await backend_.table<ChatHistoryTable>().delete_(byId(id));
}

QCoro::Task<void> ChatHistoryRepository::removeIds(QList<qint64> ids) {
    // Nothing to delete means no request, as in the other methods that take a list of ids.
    if (ids.isEmpty()) co_return;
    co_await backend_.table<ChatHistoryTable>().delete_(whereIn(QStringLiteral("id"), ids));
}

QCoro::Task<void> ChatHistoryRepository::removeOfTransactions(QList<qint64> transactionIds) {
    if (transactionIds.isEmpty()) co_return;
    co_await backend_.table<ChatHistoryTable>().delete_(whereIn(QStringLiteral("transaction_id"), transactionIds));
}

QCoro::Task<void> ChatHistoryRepository::excludeFromAiContext(QList<qint64> ids) {
    if (ids.isEmpty()) co_return;
    QJsonObject change;
    change.insert(QStringLiteral("excluded_from_ai_context"), true);
    co_await backend_.table<ChatHistoryTable>().update(change, whereIn(QStringLiteral("id"), ids));
}

QCoro::Task<QList<ChatHistoryRow>> ChatHistoryRepository::queryFirstOfWallet(qint64 walletId) {
    ChatHistoryTable::ApplyQuery ofWallet = [walletId](PostgrestQuery query) {
        return query.eq(QStringLiteral("wallet_id"), walletId);
    };
    co_return co_await backend_.table<ChatHistoryTable>().queryRows(std::move(ofWallet), 1);
}

QCoro::Task<QList<QDateTime>> ChatHistoryRepository::queryUserMessageTimesSince(QString userId, QString sinceDay,
                                                                                int timeoutMs) {
    ChatHistoryTable::ApplyQuery sent = [userId, sinceDay, timeoutMs](PostgrestQuery query) {
        return query.eq(QStringLiteral("user_id"), userId)
            .eq(QStringLiteral("role"), QStringLiteral("user"))
            .gte(QStringLiteral("created_at"), sinceDay)
            .timeout(timeoutMs);
    };
    const QList<ChatHistoryRow> rows = co_await backend_.table<ChatHistoryTable>().queryRows(std::move(sent));
    QList<QDateTime> times;
    for (const ChatHistoryRow& row : rows) {
        // A row whose created_at cannot be parsed is skipped, so three rows with one unreadable
        // time give two entries.
        if (auto at = supaParseDateTime(row.data().value(QStringLiteral("created_at")).toString())) times.append(*at);
    }
    co_return times;
}

QCoro::Task<bool> ChatHistoryRepository::walletChatLogged(qint64 walletId, qint64 transactionId) {
    ChatHistoryTable::ApplyQuery match = [walletId, transactionId](PostgrestQuery query) {
        return query.eq(QStringLiteral("wallet_id"), walletId).eq(QStringLiteral("transaction_id"), transactionId);
    };
    const QList<ChatHistoryRow> rows = co_await backend_.table<ChatHistoryTable>().queryRows(std::move(match), 1);
    co_return !rows.isEmpty();
}

QCoro::Task<QList<ChatHistoryWithInputViewRow>> ChatHistoryRepository::queryWalletHistory(qint64 walletId, int limit) {
    ChatHistoryWithInputViewTable::ApplyQuery newest = [walletId](PostgrestQuery query) {
        // Newest first, so the limit cuts off the oldest: with 80 messages and a limit of 50, the
        // latest 50 come back. A caller that shows them in time order has to reverse the list.
        return query.eq(QStringLiteral("wallet_id"), walletId).order(QStringLiteral("created_at"), false, false);
    };
    co_return co_await backend_.table<ChatHistoryWithInputViewTable>().queryRows(std::move(newest), limit);
}

// After a failure without an answer the row may or may not have been stored. Repeating insertOnce
// with the same client_key settles it.
bool ChatHistoryRepository::failureGotNoAnswer(const std::exception_ptr& failure) {
    return isUnansweredBackendFailure(failure);
}

// Makes an insert repeatable. If a first try with key "k1" was stored but its answer got lost, the
// second is refused, finds the row by "k1" and returns it with repeated set to true.
QCoro::Task<ChatHistoryRepository::KeyedInsert> ChatHistoryRepository::insertOnce(QJsonObject values) {
    const QString key = values.value(QStringLiteral("client_key")).toString();
    // Checked before any request, because without a key a repeat could not be recognised.
    if (key.isEmpty()) throw std::invalid_argument("chat row without client_key");
    KeyedInsert result;
    try {
        result.row = co_await backend_.table<ChatHistoryTable>().insert(withSignedInOwner(values));
        co_return result;
    } catch (const BackendError& e) {
        // 23505 is PostgreSQL's code for a unique violation. Every other error goes on to the
        // caller.
        if (e.code() != QLatin1String("23505")) throw;
    }
    ChatHistoryTable::ApplyQuery byKey = [key](PostgrestQuery query) { return query.eq(QStringLiteral("client_key"), key); };
    const QList<ChatHistoryRow> rows = co_await backend_.table<ChatHistoryTable>().queryRows(std::move(byKey), 1);
    // Reached when the refusal came from a different unique constraint, or when the row was
    // deleted in between.
    if (rows.isEmpty()) throw std::runtime_error("chat row refused as a repeat but not found");
    result.row = rows.first();
    result.repeated = true;
    co_return result;
}

QCoro::Task<std::optional<ChatHistoryWithInputViewRow>> ChatHistoryRepository::queryWithTransaction(qint64 id) {
    ChatHistoryWithInputViewTable::ApplyQuery match = [id](PostgrestQuery query) {
        return query.eq(QStringLiteral("id"), id);
    };
    const QList<ChatHistoryWithInputViewRow> rows = co_await backend_.table<ChatHistoryWithInputViewTable>().queryRows(std::move(match), 1);
    // An id that matches no row gives nullopt, not an error.
    co_return rows.isEmpty() ? std::nullopt : std::optional<ChatHistoryWithInputViewRow>(rows.first());
}
