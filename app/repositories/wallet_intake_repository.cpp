/*
 * Answers whether entries reach a wallet without being typed in, asking the backend each time and
 * keeping no results. The checks on bank_connection and capture_inbox build a filtered query
 * limited to one row and pass it to rowsOf, since the presence of a single row settles them. The
 * invitation check goes through the profile repository instead.
 */
#include "repositories/wallet_intake_repository.h"

#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"

#include <QJsonArray>
#include <QJsonObject>

#include "backend/supabase/supa_flow.h"

namespace {

// A reply that is not a JSON array becomes an empty one through toArray(), so callers see it as no
// rows.
QCoro::Task<QJsonArray> rowsOf(const BackendSource& backend, PostgrestQuery query) {
    const QJsonValue reply = co_await backend.execute(std::move(query));
    co_return reply.toArray();
}

}  // namespace

WalletIntakeRepository::WalletIntakeRepository(RepositoryRegistry& registry)
    : registry_(registry),
      backend_(registry.backendSourceFor({QStringLiteral("bank_connection"), QStringLiteral("capture_inbox")})) {}

QCoro::Task<bool> WalletIntakeRepository::hasLiveBankConnection(qint64 walletId) {
    PostgrestQuery query = backend_.from(QStringLiteral("bank_connection")).select(QStringLiteral("id"));
    // In a PostgREST like pattern "*" stands for any text, so a grant_id such as "pending:7" or
    // "exchanged:7" is left out even when the status is active.
    query.eq(QStringLiteral("wallet_id"), walletId)
        .eq(QStringLiteral("status"), QStringLiteral("active"))
        .not_(QStringLiteral("grant_id"), QStringLiteral("like"), QStringLiteral("pending:*"))
        .not_(QStringLiteral("grant_id"), QStringLiteral("like"), QStringLiteral("exchanged:*"))
        .limit(1);
    const QJsonArray rows = co_await rowsOf(backend_, std::move(query));
    co_return !rows.isEmpty();
}

QCoro::Task<std::optional<qint64>> WalletIntakeRepository::walletOfGrant(QString grantId) {
    PostgrestQuery query = backend_.from(QStringLiteral("bank_connection")).select(QStringLiteral("wallet_id"));
    query.eq(QStringLiteral("grant_id"), grantId).limit(1);
    const QJsonArray rows = co_await rowsOf(backend_, std::move(query));
    if (rows.isEmpty()) co_return std::nullopt;
    const QJsonValue wallet = rows.first().toObject().value(QStringLiteral("wallet_id"));
    // A connection whose wallet_id is null gives none here; without the check toInteger() would
    // turn it into wallet 0.
    if (!wallet.isDouble()) co_return std::nullopt;
    co_return wallet.toInteger();
}

QCoro::Task<bool> WalletIntakeRepository::bankSyncInvited(QString userId) {
    // The backend's row: the invitation is switched on there and need not have synced yet.
    const std::optional<ProfileRow> profile = co_await registry_.profile().queryCurrentAllColumns(userId);
    // A user without a profile row, or with a value that is not a true boolean, counts as not
    // invited.
    co_return profile && profile->data().value(QStringLiteral("bank_sync_enabled")).toBool();
}

QCoro::Task<bool> WalletIntakeRepository::emailCaptureUsed(qint64 walletId) {
    PostgrestQuery query = backend_.from(QStringLiteral("capture_inbox")).select(QStringLiteral("id"));
    query.eq(QStringLiteral("wallet_id"), walletId)
        .eq(QStringLiteral("source"), QStringLiteral("email"))
        .eq(QStringLiteral("status"), QStringLiteral("logged"))
        .limit(1);
    const QJsonArray rows = co_await rowsOf(backend_, std::move(query));
    co_return !rows.isEmpty();
}

QCoro::Task<std::optional<QJsonValue>> WalletIntakeRepository::newestLoggedCaptureSince(qint64 walletId,
                                                                                     QDateTime since) {
    PostgrestQuery query = backend_.from(QStringLiteral("capture_inbox")).select(QStringLiteral("parsed,created_at"));
    // The moment is sent in UTC because Qt writes a local time without its offset: 09:30 at +08:00
    // goes out as 01:30Z. limit(1) relies on the order being newest first.
    query.eq(QStringLiteral("wallet_id"), walletId)
        .eq(QStringLiteral("status"), QStringLiteral("logged"))
        .gte(QStringLiteral("created_at"), since.toUTC().toString(Qt::ISODateWithMs))
        .order(QStringLiteral("created_at"))
        .limit(1);
    const QJsonArray rows = co_await rowsOf(backend_, std::move(query));
    if (rows.isEmpty()) co_return std::nullopt;
    // A row whose "parsed" is null still gives a filled optional holding a null value, which
    // callers can tell apart from no row at all.
    co_return rows.first().toObject().value(QStringLiteral("parsed"));
}
