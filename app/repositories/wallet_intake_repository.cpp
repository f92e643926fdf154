#include "repositories/wallet_intake_repository.h"

#include <QJsonArray>
#include <QJsonObject>

#include "backend/supabase/supa_flow.h"

namespace {

QCoro::Task<QJsonArray> rowsOf(PostgrestQuery query) {
    const QJsonValue reply = co_await SupaFlow::client().execute(std::move(query));
    co_return reply.toArray();
}

}  // namespace

QCoro::Task<bool> WalletIntakeRepository::hasLiveBankConnection(qint64 walletId) {
    PostgrestQuery query = SupaFlow::client().from(QStringLiteral("bank_connection")).select(QStringLiteral("id"));
    query.eq(QStringLiteral("wallet_id"), walletId)
        .eq(QStringLiteral("status"), QStringLiteral("active"))
        .not_(QStringLiteral("grant_id"), QStringLiteral("like"), QStringLiteral("pending:*"))
        .not_(QStringLiteral("grant_id"), QStringLiteral("like"), QStringLiteral("exchanged:*"))
        .limit(1);
    const QJsonArray rows = co_await rowsOf(std::move(query));
    co_return !rows.isEmpty();
}

QCoro::Task<bool> WalletIntakeRepository::bankSyncInvited(QString userId) {
    PostgrestQuery query = SupaFlow::client().from(QStringLiteral("profile")).select(QStringLiteral("bank_sync_enabled"));
    query.eq(QStringLiteral("id"), userId).limit(1);
    const QJsonArray rows = co_await rowsOf(std::move(query));
    co_return !rows.isEmpty() && rows.first().toObject().value(QStringLiteral("bank_sync_enabled")).toBool();
}

QCoro::Task<bool> WalletIntakeRepository::emailCaptureUsed(qint64 walletId) {
    PostgrestQuery query = SupaFlow::client().from(QStringLiteral("capture_inbox")).select(QStringLiteral("id"));
    query.eq(QStringLiteral("wallet_id"), walletId)
        .eq(QStringLiteral("source"), QStringLiteral("email"))
        .eq(QStringLiteral("status"), QStringLiteral("logged"))
        .limit(1);
    const QJsonArray rows = co_await rowsOf(std::move(query));
    co_return !rows.isEmpty();
}
