#pragma once

#include <QString>

#include "kivo/nav/app_router.h"

// The navigation operations pages call around sign-in and sign-out, on the
// process's notifier.

// Keeps the next sign-in change from refreshing the router, so the signing page
// navigates itself; does nothing while a location is saved.
void prepareAuthEvent();
void clearRedirectLocation();
// True whenever a location is saved, signed in or not.
bool shouldRedirect();

// Goes to the named route unless the calling page is gone or a location is saved
// (the redirect then takes the user back to it when the router refreshes).
void goNamedAuth(AppRouter& router, const QString& name, bool mounted, const AppRouter::Query& query = {});

// Pops the top page, or goes to "/" when there is nothing to pop.
void safePop(AppRouter& router);
