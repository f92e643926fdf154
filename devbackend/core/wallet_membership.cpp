/*
 * Looks for the wallet under both conditions in one query, so an unknown wallet id gives false
 * too.
 */
#include "core/wallet_membership.h"

bool isWalletOfUser(SqliteConnection& db, qint64 walletId, const QString& userId) {
    return !db.query("SELECT 1 FROM wallet WHERE id = ?1 AND (user_id = ?2 OR id IN "
                     "(SELECT wallet_id FROM wallet_members WHERE user_id = ?2))",
                     {std::int64_t(walletId), userId.toStdString()})
                .empty();
}
