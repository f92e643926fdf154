/*
 * Notes the depth of a router's stack and runs a callback once when the stack comes back to it. A
 * depth of -1 means no watch is running.
 */
#include "component/common/page_return/page_return_watch.h"

#include <QPointer>

#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"

void PageReturnWatch::watch(QObject* owner, AppRouter* router, std::function<void()> back) {
    if (!router || depth_ >= 0) return;
    depth_ = int(router->stack().size());
    QPointer<QObject> alive(owner);
    connection_ = QObject::connect(router, &AppRouter::stackChanged, owner, [this, alive, router, back] {
        // With a depth of 2 noted, a push to 3 is ignored and the pop to 2 ends the watch; a drop
        // straight to 1 ends it too.
        if (!alive || depth_ < 0 || int(router->stack().size()) > depth_) return;
        // Reset before the callback runs, so the callback can start a new watch.
        depth_ = -1;
        QObject::disconnect(connection_);
        back();
    });
}

void PageReturnWatch::push(QObject* owner, const QString& route, const QList<std::pair<QString, QString>>& query,
                           std::optional<TransitionInfo::Type> transition, std::function<void()> back) {
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return;
    watch(owner, router, std::move(back));
    QVariantMap extra;
    if (transition) extra.insert(kTransitionInfoKey, QVariant::fromValue(TransitionInfo::custom(*transition, 300)));
    router->pushNamed(route, query, extra);
}
