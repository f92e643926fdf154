#pragma once

#include <QString>
#include <optional>

#include "auth/supabase_auth/supabase_user_provider.h"
#include "kivo/util/stream.h"

// The latest current-user object, or null before the first one exists. Written by the
// user stream and by a successful sign-in; the later write wins.
SupabaseUserPtr currentUser();
void setCurrentUser(SupabaseUserPtr user);

// The current-user object's values: "" (or false) when there is no current user or it
// has no such value. The object is made from the backend client's session, the one
// source of who is signed in (`signedInUserId`, the one reader of the user id), at the
// moments set out above; before the root's user stream has made one, these read as
// nobody even with a kept session.
QString currentUserEmail();
// Display names are not carried: always "".
QString currentUserDisplayName();
bool loggedIn();

// (The access token is read from the backend client: `BackendClient::accessToken`.)
// A broadcast stream of the access token of every auth state (none without a session).
Stream<std::optional<QString>> jwtTokenStream();

// Tests start from "no current user yet".
void resetCurrentUserForTesting();
