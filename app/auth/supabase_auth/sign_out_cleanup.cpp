/*
 * Holds one process-wide set of hooks; reset overwrites it in place, so references from instance
 * stay valid.
 */
#include "auth/supabase_auth/sign_out_cleanup.h"

namespace {

SignOutCleanupHooks& installed() {
    static SignOutCleanupHooks hooks;
    return hooks;
}

}  // namespace

SignOutCleanupHooks& SignOutCleanupHooks::instance() {
    return installed();
}

void SignOutCleanupHooks::reset() {
    installed() = SignOutCleanupHooks{};
}
