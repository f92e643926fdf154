/*
 * Passes the pages' sign-in steps to the notifier and their moves to the router.
 */
#include "kivo/nav/nav_operations.h"

void prepareAuthEvent() {
    AppStateNotifier::instance().prepareAuthEvent();
}

void clearRedirectLocation() {
    AppStateNotifier::instance().clearRedirectLocation();
}

bool shouldRedirect() {
    return AppStateNotifier::instance().redirectLocation().has_value();
}

void goNamedAuth(AppRouter& router, const QString& name, bool mounted, const AppRouter::Query& query) {
    // The saved location is read from the given router's notifier, not through the process-wide
    // instance.
    if (!mounted || router.notifier().redirectLocation()) return;
    router.goNamed(name, query);
}

void safePop(AppRouter& router) {
    router.safePop();
}
