#include "auth/supabase_auth/signed_in_user.h"

#include "backend/supabase/supa_flow.h"

QString signedInUserId() {
    try {
        const std::optional<AuthSession> session = SupaFlow::client().currentSession();
        return session ? session->userId() : QString();
    } catch (const std::logic_error&) {
        return {};  // the backend client is not set up yet
    }
}
