/*
 * Gives the demo user a credit card and an archived wallet, each added through the shared seed
 * helpers and then adjusted by an UPDATE: type, limit and due day for the card, the archived flag
 * for the other.
 */
#include "functions/demo_wallet_settings_seed.h"

#include <QJsonObject>

#include "core/column_values.h"
#include "functions/demo_seed.h"

namespace DemoSeed {

namespace {

// A highest sequence of 4 gives 5. A user without rows has a NULL max, which coalesce turns into
// 0.
int nextSequence(SqliteConnection& conn, const QString& userId) {
    const auto rows = conn.query("SELECT coalesce(max(sequence) + 1, 0) FROM wallet_members WHERE user_id = ?",
                                 {userId.toStdString()});
    return int(std::get<std::int64_t>(rows[0][0]));
}

}  // namespace

void addDemoWalletSettingsData(SqliteConnection& conn, const SchemaCatalog& catalog, const QString& userId,
                               const QString& iconBase) {
    const qint64 cardId = addWallet(conn, catalog, userId, "Visa", -1200.0, nextSequence(conn, userId));
    conn.run("UPDATE wallet SET type = 'credit', credit_limit = 5000, due_date = 15 WHERE id = ?", {std::int64_t(cardId)});
    addUncategorised(conn, catalog, userId, cardId, iconBase);

    // The sequence is read anew, so this wallet comes after the card just added.
    const qint64 archivedId = addWallet(conn, catalog, userId, "Old savings", 80.0, nextSequence(conn, userId));
    conn.run("UPDATE wallet_members SET is_archived = 1 WHERE wallet_id = ?", {std::int64_t(archivedId)});
    addUncategorised(conn, catalog, userId, archivedId, iconBase);
}

}  // namespace DemoSeed
