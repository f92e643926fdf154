/*
 * Makes a route whose builder ignores its arguments; the component URL is captured by copy because
 * the builder outlives the call.
 */
#include "component/common/route_params/page_route.h"

FFRoute qmlPageRoute(const QString& name, const QString& path, bool requireAuth, const QString& componentUrl) {
    FFRoute route{name, path, requireAuth, {}, {}, {}};
    route.builder = [componentUrl](const FFParameters&, bool) { return PageSpec{componentUrl, {}}; };
    return route;
}
