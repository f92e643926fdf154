/*
 * Keeps one process-wide handle on the shown router and signals when it is attached or detached.
 */
#include "kivo/nav/navigator_key.h"

NavigatorKey& appNavigatorKey() {
    static auto* key = new NavigatorKey(nullptr);  // lives as long as the process
    return *key;
}

NavigatorKey* NavigatorKey::create(QQmlEngine*, QJSEngine*) {
    // Without this the QML engine would own the singleton and could delete it.
    QQmlEngine::setObjectOwnership(&appNavigatorKey(), QQmlEngine::CppOwnership);
    return &appNavigatorKey();
}

void NavigatorKey::attach(AppRouter* router) {
    if (router_ == router) return;
    router_ = router;
    emit routerChanged();
}

void NavigatorKey::detach() {
    if (router_.isNull()) return;
    router_.clear();
    emit routerChanged();
}
