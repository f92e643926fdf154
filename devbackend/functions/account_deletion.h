#pragma once

#include <QString>

#include "core/database.h"
#include "core/schema_catalog.h"
#include "storage/storage_service.h"

// Removes a user for good: their sign-in, sessions, uploads, the wallets and
// challenges they own with everything in them, and every row carrying their id.
class AccountDeletion {
public:
    AccountDeletion(Database& db, const SchemaCatalog& catalog, StorageService& storage)
        : db_(db), catalog_(catalog), storage_(storage) {}

    void deleteUser(const QString& userId);

private:
    Database& db_;
    const SchemaCatalog& catalog_;
    StorageService& storage_;
};
