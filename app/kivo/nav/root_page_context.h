#pragma once

#include <QString>
#include <optional>
#include <utility>

// The marker the router gives the root route's content and the error page. That content
// stays built beneath every child page, so a page holding the marker skips its start-up
// loading while another location is shown (`isInactiveRootPage`).
class RootPageContext {
public:
    // The marker of the root content, or of the error page for the unmatched `errorRoute`.
    static RootPageContext wrap(QString errorRoute = {}) { return RootPageContext(std::move(errorRoute)); }

    const QString& errorRoute() const { return errorRoute_; }

    // True for a page under the marker while the router shows neither "/" nor the
    // marker's error route.
    static bool isInactiveRootPage(const std::optional<RootPageContext>& context, const QString& currentLocation) {
        return context && currentLocation != QLatin1String("/") && currentLocation != context->errorRoute();
    }

private:
    explicit RootPageContext(QString errorRoute) : errorRoute_(std::move(errorRoute)) {}

    QString errorRoute_;
};
