#include "repositories/chat_history_repository.h"

#include <QJsonArray>

#include "backend/supabase/database/null_safe_postgrest_filters.h"
#include "repositories/row_owner.h"

namespace {

ChatHistoryTable::ApplyQuery whereIn(const QString& column, const QList<qint64>& ids) {
    return [column, ids](PostgrestQuery query) {
        QList<QJsonValue> values;
        for (qint64 id : ids) values.append(id);
        return query.inFilter(column, values);
    };
}

ChatHistoryTable::ApplyQuery byId(std::optional<qint64> id) {
    return [id](PostgrestQuery query) { return NullSafePostgrestFilters::eqOrNone(query, QStringLiteral("id"), id); };
}

}  // namespace

QCoro::Task<void> ChatHistoryRepository::updateWallet(std::optional<qint64> id, std::optional<qint64> walletId) {
    QJsonObject change;
    change.insert(QStringLiteral("wallet_id"), walletId ? QJsonValue(*walletId) : QJsonValue(QJsonValue::Null));
    co_await ChatHistoryTable().update(change, byId(id));
}

QCoro::Task<ChatHistoryRow> ChatHistoryRepository::insert(QJsonObject values) {
    co_return co_await ChatHistoryTable().insert(withSignedInOwner(std::move(values)));
}

QCoro::Task<void> ChatHistoryRepository::update(std::optional<qint64> id, QJsonObject values) {
    co_await ChatHistoryTable().update(values, byId(id));
}

QCoro::Task<void> ChatHistoryRepository::remove(std::optional<qint64> id) {
    co_await ChatHistoryTable().delete_(byId(id));
}

QCoro::Task<void> ChatHistoryRepository::removeIds(QList<qint64> ids) {
    if (ids.isEmpty()) co_return;
    co_await ChatHistoryTable().delete_(whereIn(QStringLiteral("id"), ids));
}

QCoro::Task<void> ChatHistoryRepository::removeOfTransactions(QList<qint64> transactionIds) {
    if (transactionIds.isEmpty()) co_return;
    co_await ChatHistoryTable().delete_(whereIn(QStringLiteral("transaction_id"), transactionIds));
}

QCoro::Task<void> ChatHistoryRepository::excludeFromAiContext(QList<qint64> ids) {
    if (ids.isEmpty()) co_return;
    QJsonObject change;
    change.insert(QStringLiteral("excluded_from_ai_context"), true);
    co_await ChatHistoryTable().update(change, whereIn(QStringLiteral("id"), ids));
}

QCoro::Task<QList<ChatHistoryRow>> ChatHistoryRepository::queryFirstOfWallet(qint64 walletId) {
    ChatHistoryTable::ApplyQuery ofWallet = [walletId](PostgrestQuery query) {
        return query.eq(QStringLiteral("wallet_id"), walletId);
    };
    co_return co_await ChatHistoryTable().queryRows(std::move(ofWallet), 1);
}

QCoro::Task<bool> ChatHistoryRepository::walletChatLogged(qint64 walletId, qint64 transactionId) {
    ChatHistoryTable::ApplyQuery match = [walletId, transactionId](PostgrestQuery query) {
        return query.eq(QStringLiteral("wallet_id"), walletId).eq(QStringLiteral("transaction_id"), transactionId);
    };
    const QList<ChatHistoryRow> rows = co_await ChatHistoryTable().queryRows(std::move(match), 1);
    co_return !rows.isEmpty();
}

QCoro::Task<QList<ChatHistoryWithInputViewRow>> ChatHistoryRepository::queryWalletHistory(qint64 walletId, int limit) {
    ChatHistoryWithInputViewTable::ApplyQuery newest = [walletId](PostgrestQuery query) {
        return query.eq(QStringLiteral("wallet_id"), walletId).order(QStringLiteral("created_at"), false, false);
    };
    co_return co_await ChatHistoryWithInputViewTable().queryRows(std::move(newest), limit);
}

QCoro::Task<std::optional<ChatHistoryRow>> ChatHistoryRepository::queryCardOfTransaction(qint64 walletId,
                                                                                         qint64 transactionId) {
    ChatHistoryTable::ApplyQuery match = [walletId, transactionId](PostgrestQuery query) {
        return query.eq(QStringLiteral("wallet_id"), walletId)
            .eq(QStringLiteral("transaction_id"), transactionId)
            .eq(QStringLiteral("role"), QStringLiteral("assistant"))
            .order(QStringLiteral("id"), true);
    };
    const QList<ChatHistoryRow> rows = co_await ChatHistoryTable().queryRows(std::move(match), 1);
    co_return rows.isEmpty() ? std::nullopt : std::optional<ChatHistoryRow>(rows.first());
}

QCoro::Task<qint64> ChatHistoryRepository::queryNewestId(qint64 walletId) {
    ChatHistoryTable::ApplyQuery newest = [walletId](PostgrestQuery query) {
        return query.eq(QStringLiteral("wallet_id"), walletId).order(QStringLiteral("id"), false);
    };
    const QList<ChatHistoryRow> rows = co_await ChatHistoryTable().queryRows(std::move(newest), 1);
    co_return rows.isEmpty() ? 0 : rows.first().id();
}

QCoro::Task<std::optional<ChatHistoryRow>> ChatHistoryRepository::queryMessageAfter(qint64 walletId, QString userId,
                                                                                    QString role, QString message,
                                                                                    qint64 afterId) {
    ChatHistoryTable::ApplyQuery match = [walletId, userId, role, message, afterId](PostgrestQuery query) {
        return query.eq(QStringLiteral("wallet_id"), walletId)
            .eq(QStringLiteral("user_id"), userId)
            .eq(QStringLiteral("role"), role)
            .eq(QStringLiteral("message"), message)
            .gt(QStringLiteral("id"), afterId)
            .order(QStringLiteral("id"), true);
    };
    const QList<ChatHistoryRow> rows = co_await ChatHistoryTable().queryRows(std::move(match), 1);
    co_return rows.isEmpty() ? std::nullopt : std::optional<ChatHistoryRow>(rows.first());
}

QCoro::Task<std::optional<ChatHistoryWithInputViewRow>> ChatHistoryRepository::queryWithTransaction(qint64 id) {
    ChatHistoryWithInputViewTable::ApplyQuery match = [id](PostgrestQuery query) {
        return query.eq(QStringLiteral("id"), id);
    };
    const QList<ChatHistoryWithInputViewRow> rows = co_await ChatHistoryWithInputViewTable().queryRows(std::move(match), 1);
    co_return rows.isEmpty() ? std::nullopt : std::optional<ChatHistoryWithInputViewRow>(rows.first());
}
