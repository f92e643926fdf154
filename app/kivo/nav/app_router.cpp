/*
 * Turns locations into a stack of page entries and keeps that stack in step with the sign-in
 * state. Navigation calls resolve a location through the redirect rules, build entries and hand
 * the new list to setStack, the one place that replaces the stack and retires dropped entries.
 * Resolving is not a pure lookup: a redirect rule may save or take the notifier's pending
 * location. The notifier's change signal queues a refresh, which either navigates or rebuilds the
 * pages in place.
 */
#include "kivo/nav/app_router.h"

#include <QTimer>

#include "kivo/nav/navigator_key.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/log.h"

namespace {

const QString kTag = QStringLiteral("[router]");
const QString kWelcomeLocation = QStringLiteral("/welcome");
// A chain of redirects longer than this is a loop; it ends on the error page.
constexpr int kRedirectLimit = 5;

// A QVariantMap iterates in key order, so {b: 1, a: 2} gives a=2, then b=1.
AppRouter::Query queryOf(const QVariantMap& map) {
    AppRouter::Query query;
    for (auto it = map.cbegin(); it != map.cend(); ++it) query.append({it.key(), it.value().toString()});
    return query;
}

}  // namespace

AppRouter::AppRouter(AppStateNotifier& notifier, FFRoute root, const QString& initialLocation, QObject* parent)
    : QObject(parent), notifier_(notifier), root_(std::move(root)) {
    connect(&notifier_, &AppStateNotifier::changed, this, [this] {
        // Goes out at once so bindings on loading and loggedIn update now, while the stack waits
        // for the queued refresh.
        emit signInStateChanged();
        scheduleRefresh();
    });
    go(initialLocation);
}

AppRouter::~AppRouter() {
    // Another router may have attached since; its registration must survive this one's end.
    if (appNavigatorKey().currentRouter() == this) appNavigatorKey().detach();
    qDeleteAll(stack_);
}

// Looks at the root and its direct children only; the first match wins. The pointer aims into
// root_, so it is valid only while the router lives.
const FFRoute* AppRouter::routeNamed(const QString& name) const {
    if (root_.name == name) return &root_;
    for (const FFRoute& route : root_.routes) {
        if (route.name == name) return &route;
    }
    return nullptr;
}

const FFRoute* AppRouter::routeAt(const QString& path) const {
    for (const FFRoute& route : root_.routes) {
        if (route.location() == path) return &route;
    }
    return nullptr;
}

bool AppRouter::isTopmost(const RoutePageEntry* page) const {
    if (!page || top() != page) return false;
    const AppPresenter& presenter = AppPresenter::instance();
    return !presenter.currentDialog() && !presenter.currentView();
}

QString AppRouter::currentLocation() const {
    return stack_.isEmpty() ? QStringLiteral("/") : stack_.last()->location();
}

AppRouter::Resolved AppRouter::match(const RouteLocation& location) const {
    if (location.path == QLatin1String("/")) return {location, nullptr, true};
    if (const FFRoute* route = routeAt(location.path)) return {location, route, true};
    return {location, nullptr, false};
}

// The saved location comes before the sign-in check. Signed out, opening a protected page saves
// its location and leads to "/welcome"; once signed in, the next resolution takes that location
// and returns to it. Taking it also clears it, so the following hop does not redirect there again.
std::optional<QString> AppRouter::redirectFor(const FFRoute& route, const RouteLocation& location) {
    if (notifier_.shouldRedirect()) return notifier_.takeRedirectLocation();
    if (route.requireAuth && !notifier_.loggedIn()) {
        notifier_.setRedirectLocationIfUnset(location.toString());
        return kWelcomeLocation;
    }
    return std::nullopt;
}

AppRouter::Resolved AppRouter::resolveWithRedirects(RouteLocation location) {
    // Hops 0 to 5 make six attempts: five redirects are followed, and a sixth one ends the loop as
    // unmatched.
    for (int hop = 0; hop <= kRedirectLimit; ++hop) {
        Resolved resolved = match(location);
        if (!resolved.matched) return resolved;
        // The root's rule runs for child locations too, and first; the child's own rule is asked
        // only if the root's gave no target.
        std::optional<QString> target = redirectFor(root_, location);
        if (!target && resolved.route) target = redirectFor(*resolved.route, location);
        if (!target) return resolved;
        location = RouteLocation::parse(*target);
    }
    logLine(kTag, QStringLiteral("redirect loop at ") + location.path);
    return {location, nullptr, false};
}

RoutePageEntry* AppRouter::makeEntry(const FFRoute& route, const RouteLocation& location, const QVariantMap& extra) {
    RoutePageEntry::Setup setup;
    setup.routeName = route.name;
    setup.location = location.toString();
    // The counter only grows, so two entries for the same location still get different keys.
    setup.pageKey = QString::number(nextPageKey_++);
    setup.page = route.builder(FFParameters(location, extra), notifier_.loggedIn());
    // Compares addresses, so the root must be passed as root_ itself; a copy would get no root
    // context.
    if (&route == &root_) setup.rootContext = RootPageContext::wrap();
    setup.transition = TransitionInfo::fromExtra(extra);
    setup.extra = extra;
    return new RoutePageEntry(std::move(setup));
}

// The error page is the root's page, with the failing location handed over in its root context.
RoutePageEntry* AppRouter::makeErrorEntry(const RouteLocation& location) {
    RoutePageEntry::Setup setup;
    setup.routeName = root_.name;
    setup.location = location.toString();
    setup.pageKey = QString::number(nextPageKey_++);
    setup.page = root_.builder(FFParameters(location, {}), notifier_.loggedIn());
    setup.rootContext = RootPageContext::wrap(location.toString());
    return new RoutePageEntry(std::move(setup));
}

// Entries found in both lists live on: from [root, A] to [root, B], only A is deleted.
void AppRouter::setStack(QList<RoutePageEntry*> entries) {
    QList<RoutePageEntry*> dropped;
    for (RoutePageEntry* old : stack_) {
        if (!entries.contains(old)) dropped.append(old);
    }
    stack_ = std::move(entries);
    emit stackChanged();
    // The view lets go of dropped pages on stackChanged; delete them after that.
    for (RoutePageEntry* old : dropped) old->deleteLater();
}

void AppRouter::go(const QString& location, const QVariantMap& extra) {
    const Resolved resolved = resolveWithRedirects(RouteLocation::parse(location));
    // Only the path is logged: a query may carry the user's own values.
    logLine(kTag, QStringLiteral("going to ") + resolved.location.path);
    if (!resolved.matched) {
        setStack({makeErrorEntry(resolved.location)});
        return;
    }
    QList<RoutePageEntry*> entries;
    // A live root entry is carried over, so its page is not rebuilt on each navigation; an error
    // page is never reused as the root.
    RoutePageEntry* keptRoot = !stack_.isEmpty() && stack_.first()->isRootPage() && !stack_.first()->isErrorPage()
                                   ? stack_.first()
                                   : nullptr;
    if (!resolved.route) {
        entries.append(keptRoot ? keptRoot : makeEntry(root_, resolved.location, extra));
    } else {
        // The query and extra belong to the page above, so a root made here gets neither.
        entries.append(keptRoot ? keptRoot : makeEntry(root_, RouteLocation{}, {}));
        entries.append(makeEntry(*resolved.route, resolved.location, extra));
    }
    setStack(std::move(entries));
}

std::optional<RouteLocation> AppRouter::locationOfNamed(const QString& name, const Query& query) const {
    const FFRoute* route = routeNamed(name);
    if (!route) {
        logLine(kTag, QStringLiteral("no route named ") + name);
        return std::nullopt;
    }
    return RouteLocation::of(route->location(), query);
}

void AppRouter::goNamed(const QString& name, const Query& query, const QVariantMap& extra) {
    if (auto location = locationOfNamed(name, query)) go(location->toString(), extra);
}

void AppRouter::navigateTo(const QString& name, const QVariantMap& query, const QVariantMap& extra) {
    goNamed(name, queryOf(query), extra);
}

void AppRouter::pushNamed(const QString& name, const Query& query, const QVariantMap& extra) {
    const auto location = locationOfNamed(name, query);
    if (!location) return;
    const Resolved resolved = resolveWithRedirects(*location);
    // A signed-out push of a protected page resolves to "/welcome", which differs from the
    // requested location, so it goes there instead of stacking.
    if (!resolved.matched || !resolved.route || resolved.location.toString() != location->toString()) {
        // Redirected (or the root itself): the target replaces the stack.
        go(resolved.location.toString(), extra);
        return;
    }
    logLine(kTag, QStringLiteral("pushing ") + resolved.location.path);
    QList<RoutePageEntry*> entries = stack_;
    entries.append(makeEntry(*resolved.route, resolved.location, extra));
    setStack(std::move(entries));
}

void AppRouter::pushTo(const QString& name, const QVariantMap& query, const QVariantMap& extra) {
    pushNamed(name, queryOf(query), extra);
}

void AppRouter::pop() {
    if (!canPop()) return;
    QList<RoutePageEntry*> entries = stack_;
    entries.removeLast();
    setStack(std::move(entries));
}

void AppRouter::safePop() {
    if (canPop())
        pop();
    else
        go(QStringLiteral("/"));
}

// The checks run before any navigation, so a refused link leaves the stack and the saved location
// untouched. Parameters the route does not declare pass through, and an unknown path still counts
// as followed: it shows the error page.
bool AppRouter::openOutsideLink(const QString& location) {
    const RouteLocation parsed = RouteLocation::parse(location);
    if (const FFRoute* route = routeAt(parsed.path)) {
        if (route->worksOnRow) {
            logLine(QStringLiteral("[deeplink]"),
                    QStringLiteral("refused a link to %1: the page opens only from inside the app").arg(parsed.path));
            return false;
        }
        for (const auto& [name, value] : parsed.query) {
            const RouteParamSpec* spec = route->param(name);
            if (spec && spec->carriesObject()) {
                logLine(QStringLiteral("[deeplink]"),
                        QStringLiteral("refused a link to %1: parameter %2 must not come from outside")
                            .arg(parsed.path, name));
                return false;
            }
        }
        if (const std::optional<QString> detour = route->outsideLinkDetour ? route->outsideLinkDetour() : std::nullopt) {
            logLine(QStringLiteral("[deeplink]"), QStringLiteral("a link to %1 opens %2").arg(parsed.path, *detour));
            // The detour replaces the link's own path and query entirely.
            go(*detour);
            return true;
        }
    }
    go(parsed.toString());
    // Asked after go, so a link to "/" that was redirected to another page stays silent.
    if (currentLocation() == QLatin1String("/")) emit rootOpenedFromOutside();
    return true;
}

bool AppRouter::isInactiveRootPage(RoutePageEntry* page) const {
    return page && RootPageContext::isInactiveRootPage(page->rootContext(), currentLocation());
}

void AppRouter::attachView() {
    appNavigatorKey().attach(this);
}

void AppRouter::scheduleRefresh() {
    // Several changes within one turn of the event loop collapse into one refresh.
    if (refreshQueued_) return;
    refreshQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared first, so a change made during the refresh can queue another.
        refreshQueued_ = false;
        refresh();
    });
}

void AppRouter::refresh() {
    for (RoutePageEntry* entry : stack_) {
        if (entry->isErrorPage()) continue;
        const RouteLocation location = RouteLocation::parse(entry->location());
        const FFRoute* route = entry->isRootPage() ? &root_ : routeNamed(entry->routeName());
        if (!route) continue;
        std::optional<QString> target = redirectFor(root_, location);
        if (!target && route != &root_) target = redirectFor(*route, location);
        if (target) {
            go(*target);
            // go has replaced the list this loop walks, so the loop must end here.
            return;
        }
    }
    // No redirect: the pages follow the new sign-in state where they depend on it.
    for (RoutePageEntry* entry : stack_) {
        const FFRoute* route = entry->isRootPage() ? &root_ : routeNamed(entry->routeName());
        if (!route) continue;
        // The entry keeps its key, location and extra; only its page is built again with the
        // current sign-in flag.
        entry->setPage(route->builder(FFParameters(RouteLocation::parse(entry->location()), entry->extra()),
                                      notifier_.loggedIn()));
    }
}

QList<QObject*> AppRouter::pageObjects() const {
    QList<QObject*> objects;
    for (RoutePageEntry* entry : stack_) objects.append(entry);
    return objects;
}
