/*
 * Reads a wallet's bank links and updates their refresh token or import mark, using the typed
 * table directly rather than a backend source from the registry. Both updates share one filter on
 * user and wallet. They therefore change every matching row, not just the last one.
 */
#include "repositories/finverse_repository.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "backend/supabase/database/supa_serialize.h"

namespace {

FinverseTable::ApplyQuery ownRowsOfWallet(const QString& userId, qint64 walletId) {
    // Captures copies, so the filter stays usable after the caller's string is gone.
    return [userId, walletId](PostgrestQuery q) {
        return q.eq(QStringLiteral("user_id"), userId).eq(QStringLiteral("wallet_id"), walletId);
    };
}

}  // namespace

QCoro::Task<QList<FinverseRow>> FinverseRepository::queryForWallet(qint64 walletId) {
    FinverseTable::ApplyQuery ofWallet = [walletId](PostgrestQuery q) {
        return q.eq(QStringLiteral("wallet_id"), walletId).order(QStringLiteral("id"), true);
    };
    co_return co_await FinverseTable().queryRows(std::move(ofWallet));
}

QCoro::Task<void> FinverseRepository::storeRefreshToken(QString userId, qint64 walletId, QString refreshToken) {
    QJsonObject change;
    change.insert(QStringLiteral("login_identity_refresh_token"), refreshToken);
    co_await FinverseTable().update(change, ownRowsOfWallet(userId, walletId));
}

QCoro::Task<QList<FinverseRow>> FinverseRepository::storeMark(QString userId, qint64 walletId, QDateTime lastSyncUtc,
                                                              QStringList keptIds) {
    QJsonObject change;
    change.insert(QStringLiteral("last_sync"), supaDateTimeText(lastSyncUtc.toUTC()));
    // The ids are stored as text holding a compact JSON array: a and b become ["a","b"], and an
    // empty list becomes [].
    change.insert(QStringLiteral("last_sync_ids"),
                  QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(keptIds)).toJson(QJsonDocument::Compact)));
    // The final true asks for the changed rows back; an empty list means that no row matched.
    co_return co_await FinverseTable().update(change, ownRowsOfWallet(userId, walletId), true);
}
