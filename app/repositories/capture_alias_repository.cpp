/*
 * Gets a wallet's alias through one backend function that both looks it up and creates it, so
 * callers need no separate check first.
 */
#include "repositories/capture_alias_repository.h"

#include "repositories/repository_registry.h"

#include <QJsonObject>

#include "backend/supabase/supa_flow.h"

// The table list is empty because rpc(), unlike table() and from(), checks no table name.
CaptureAliasRepository::CaptureAliasRepository(RepositoryRegistry& registry)
    : backend_(registry.backendSourceFor({})) {}

QCoro::Task<std::optional<QString>> CaptureAliasRepository::getOrCreateAlias(qint64 walletId) {
    QJsonObject arguments;
    arguments.insert(QStringLiteral("p_wallet_id"), walletId);
    const QJsonValue alias = co_await backend_.rpc(QStringLiteral("get_or_create_capture_alias"), arguments);
    if (!alias.isString() || alias.toString().isEmpty()) co_return std::nullopt;
    co_return alias.toString();
}
