#pragma once

#include <QString>

#include "core/sqlite_connection.h"

// Whether a user owns a wallet or is one of its members, for the server-side code
// that acts for a caller outside the row-level rules.
bool isWalletOfUser(SqliteConnection& db, qint64 walletId, const QString& userId);
