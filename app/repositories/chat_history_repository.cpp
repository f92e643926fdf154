#include "repositories/chat_history_repository.h"

#include <QJsonObject>

#include "backend/supabase/database/null_safe_postgrest_filters.h"
#include "backend/supabase/database/tables/chat_history.h"

QCoro::Task<void> ChatHistoryRepository::updateWallet(std::optional<qint64> id, std::optional<qint64> walletId) {
    ChatHistoryTable::ApplyQuery match = [id](PostgrestQuery query) {
        return NullSafePostgrestFilters::eqOrNone(query, QStringLiteral("id"), id);
    };
    QJsonObject change;
    change.insert(QStringLiteral("wallet_id"), walletId ? QJsonValue(*walletId) : QJsonValue(QJsonValue::Null));
    co_await ChatHistoryTable().update(change, std::move(match));
}
