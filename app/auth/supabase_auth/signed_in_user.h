#pragma once

#include <QString>

// Who is signed in: the user of the backend client's current session, the one source
// of the user id and its one reader. Empty when nobody is (or the backend client is not
// set up yet). The current-user object (`currentUser`) is made from this session's
// user, at the moments its own rules fix.
QString signedInUserId();
