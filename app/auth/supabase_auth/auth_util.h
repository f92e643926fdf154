#pragma once

#include <QString>
#include <optional>

#include "auth/supabase_auth/supabase_user_provider.h"
#include "kivo/util/stream.h"

// The latest current-user object, or null before the first one exists. Written by the
// user stream and by a successful sign-in; the later write wins.
SupabaseUserPtr currentUser();
void setCurrentUser(SupabaseUserPtr user);

// "" (or false) when there is no current user or it has no such value.
QString currentUserUid();
QString currentUserEmail();
// Display names are not carried: always "".
QString currentUserDisplayName();
bool loggedIn();

// The access token of the latest auth state's session; none without a session.
// Kept current while someone listens to jwtTokenStream.
std::optional<QString> currentJwtToken();
// The process-wide broadcast stream of access tokens, made on first use.
Stream<std::optional<QString>> jwtTokenStream();

// Tests start from "nobody signed in, no token seen".
void resetCurrentUserForTesting();
