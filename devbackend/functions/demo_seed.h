#pragma once

#include <QJsonObject>
#include <QString>

#include "auth/auth_service.h"
#include "core/database.h"
#include "core/schema_catalog.h"
#include "storage/storage_service.h"

// Data a fresh backend starts with: the reference rows every user reads (the fallback
// category icon, the assistant's personalities; the exchange rates are
// ExchangeRateBook's) and, with --seed demo, a demo user.
namespace DemoSeed {

inline const char* kDemoEmail = "demo@dovra.local";

void addReferenceData(Database& db, const SchemaCatalog& catalog, StorageService& storage);
// Idempotent: a second start with --seed demo finds the user and adds nothing.
// It also writes the home page's remote_config switches ("ai_down" and
// "cross_app_promo_homepage", both false). publicUrl starts the category icons' storage URLs.
void addDemoUser(Database& db, const SchemaCatalog& catalog, AuthService& auth, const QString& password,
                 const QString& publicUrl);
// The one remote_config row of the item, with its true_false (a test's switch).
void setRemoteConfigItem(SqliteConnection& db, const SchemaCatalog& catalog, const QString& item, bool value);
// A cash wallet of the user's own in the currency, at that place in their list.
qint64 addWallet(SqliteConnection& conn, const SchemaCatalog& catalog, const QString& userId, const char* name,
                 double initialBalance, int sequence, const char* currencyCode = "USD", const char* currencySymbol = "$");
// The wallet's two "Uncategorised" categories (expense and income), which the parser
// files an entry under when nothing else fits; every wallet has them.
void addUncategorised(SqliteConnection& conn, const SchemaCatalog& catalog, const QString& userId, qint64 walletId,
                      const QString& iconBase);
// The id of the row that `insert` gave the rowid (0 for 0).
qint64 idOf(SqliteConnection& db, const QString& relation, std::int64_t rowid);
// Inserts the columns of `row` that the relation has; gives the new row's rowid, or
// 0 when the relation does not exist.
std::int64_t insert(SqliteConnection& db, const SchemaCatalog& catalog, const QString& relation, const QJsonObject& row);

}  // namespace DemoSeed
