/*
 * Builds the first profile row for the signed-in user and leaves it to the repository to insert it
 * only when none exists.
 */
#include "auth/profile_row_guard.h"

#include "app_state.h"
#include "auth/supabase_auth/auth_util.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"

QCoro::Task<bool> ensureProfileRow(bool withEmptyName) {
    const QString uid = signedInUserId();
    // Built entry by entry: g++ 12 miscompiles braced initialiser lists in coroutines.
    QJsonObject values;
    // The same id goes into the row and into the lookup below; the two must match for a later
    // check to find this row.
    values.insert(QStringLiteral("id"), uid);
    values.insert(QStringLiteral("newsletter_subscribe"), false);
    values.insert(QStringLiteral("isInvited"), FFAppState::instance().isInvited());
    if (withEmptyName) values.insert(QStringLiteral("name"), currentUserDisplayName());
    co_return co_await RepositoryRegistry::instance().profile().insertIfMissing(uid, values);
}
