#pragma once

#include <QString>

// The id of the user of the backend client's current session; empty when nobody is
// signed in (or the backend client is not set up yet).
QString signedInUserId();
