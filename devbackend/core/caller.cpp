/*
 * Holds the current user id per thread; nested scopes work because each restores its predecessor's
 * id.
 */
#include "core/caller.h"

namespace {
thread_local QByteArray tCurrentUserId;
}

CallerScope::CallerScope(const Caller& caller) : previous_(tCurrentUserId) { tCurrentUserId = caller.userId.toUtf8(); }

CallerScope::~CallerScope() { tCurrentUserId = previous_; }

const QByteArray& CallerScope::currentUserId() { return tCurrentUserId; }
