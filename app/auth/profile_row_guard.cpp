#include "auth/profile_row_guard.h"

#include "app_state.h"
#include "auth/supabase_auth/auth_util.h"
#include "backend/supabase/database/tables/profile.h"

QCoro::Task<bool> ensureProfileRow(bool withEmptyName) {
    const QString uid = currentUserUid();
    auto byOwnId = [uid](PostgrestQuery q) { return q.eq(QStringLiteral("id"), uid); };
    const QList<ProfileRow> existing = co_await ProfileTable().queryRows(std::move(byOwnId));
    if (!existing.isEmpty()) co_return false;
    // Built entry by entry: g++ 12 miscompiles braced initialiser lists in coroutines.
    QJsonObject values;
    values.insert(QStringLiteral("id"), uid);
    values.insert(QStringLiteral("newsletter_subscribe"), false);
    values.insert(QStringLiteral("isInvited"), FFAppState::instance().isInvited());
    if (withEmptyName) values.insert(QStringLiteral("name"), currentUserDisplayName());
    co_await ProfileTable().insert(values);
    co_return true;
}
