#pragma once

#include <QString>

#include "auth/auth_service.h"
#include "core/database.h"
#include "core/schema_catalog.h"

// The demo user's partner: a second user with a wallet of their own who is a member
// of the demo user's shared wallet, so the members sheet and the shared rows show.
namespace DemoPartner {

inline const char* kPartnerEmail = "partner@dovra.local";

// Makes the partner (same password as the demo user) and their membership in the
// demo user's wallet; does nothing when the partner exists.
void addDemoPartner(Database& db, const SchemaCatalog& catalog, AuthService& auth, const QString& password,
                    qint64 sharedWalletId);

}  // namespace DemoPartner
