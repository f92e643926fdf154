/*
 * Takes a link through the sign-in handler, then the translation to a router location, then a
 * queue that is emptied into the current router. The queue is flushed after an accepted link and
 * again when the navigator key reports a router change, so a link that came before any router is
 * opened once there is one. The sign-in handler is shared by the whole process; the queue belongs
 * to the object.
 */
#include "platform/deep_links/deep_link_handler.h"

#include "kivo/nav/navigator_key.h"
#include "kivo/util/log.h"
#include "platform/deep_links/deep_link_location.h"

DeepLinkHandler::DeepLinkHandler(QObject* parent) : QObject(parent) {
    connect(&appNavigatorKey(), &NavigatorKey::routerChanged, this, &DeepLinkHandler::flush);
}

namespace {

DeepLinkHandler::AuthLinkHandler& authLinkHandler() {
    static DeepLinkHandler::AuthLinkHandler handler;
    return handler;
}

}  // namespace

void DeepLinkHandler::setAuthLinkHandler(AuthLinkHandler handler) { authLinkHandler() = std::move(handler); }

void DeepLinkHandler::handleLink(const QString& link) {
    if (authLinkHandler() && authLinkHandler()(link)) return;
    const std::optional<QString> location = deepLinkLocation(link);
    if (!location) {
        logLine(QStringLiteral("[deeplink]"), QStringLiteral("ignored a link the app does not open"));
        return;
    }
    pending_.append(*location);
    flush();
}

void DeepLinkHandler::flush() {
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router || pending_.isEmpty()) return;
    // Emptied before the router is called, so that a flush started from inside openOutsideLink
    // does not open the same locations again.
    const QStringList locations = std::exchange(pending_, {});
    bool opened = false;
    // The call stands left of || so that it runs for every location; the other way round, the
    // first success would skip the rest.
    for (const QString& location : locations) opened = router->openOutsideLink(location) || opened;
    if (opened) emit linkOpened();
}

QStringList DeepLinkHandler::linksIn(const QStringList& positionalArguments) {
    QStringList links;
    for (const QString& argument : positionalArguments) {
        if (argument.contains(QLatin1String("://"))) links.append(argument);
    }
    return links;
}
