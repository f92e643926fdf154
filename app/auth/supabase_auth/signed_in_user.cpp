#include "auth/supabase_auth/signed_in_user.h"

#include "auth/supabase_auth/auth_util.h"
#include "backend/supabase/supa_flow.h"

QString signedInUserId() {
    const QString current = currentUserUid();
    if (!current.isEmpty()) return current;
    // Before the user stream has reported (early start-up, tests), the session knows.
    try {
        const std::optional<AuthSession> session = SupaFlow::client().currentSession();
        return session ? session->userId() : QString();
    } catch (const std::logic_error&) {
        return {};  // the backend client is not initialised yet
    }
}
