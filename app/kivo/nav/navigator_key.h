#pragma once

#include <QPointer>

#include "kivo/nav/app_router.h"

// The process-wide handle of the router whose pages are on screen. Code that runs
// before the UI exists (password recovery, notification taps) waits for it.
class NavigatorKey {
public:
    // The router once its page stack is shown, else nullptr.
    AppRouter* currentRouter() const { return router_.data(); }
    bool hasCurrentContext() const { return !router_.isNull(); }
    void attach(AppRouter* router) { router_ = router; }
    void detach() { router_.clear(); }

private:
    QPointer<AppRouter> router_;
};

NavigatorKey& appNavigatorKey();
