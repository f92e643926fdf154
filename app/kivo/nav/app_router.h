#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

#include "kivo/nav/app_state_notifier.h"
#include "kivo/nav/ff_route.h"
#include "kivo/nav/route_location.h"
#include "kivo/nav/route_page_entry.h"

// The router: a stack of pages by route name, resolved from locations under one root
// route "/". Every resolution runs the redirect rule of each matched route (back to a
// saved location once signed in; protected routes send a signed-out user to
// "/welcome"). A change of the notifier resolves the current stack again on the next
// turn of the event loop, so a page that signs in can still act before the redirect.
class AppRouter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by createRouter")
    Q_PROPERTY(QList<QObject*> pages READ pageObjects NOTIFY stackChanged)
    Q_PROPERTY(QString currentLocation READ currentLocation NOTIFY stackChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY signInStateChanged)
    Q_PROPERTY(bool loggedIn READ loggedIn NOTIFY signInStateChanged)
public:
    using Query = QList<std::pair<QString, QString>>;

    AppRouter(AppStateNotifier& notifier, FFRoute root, const QString& initialLocation = QStringLiteral("/"),
              QObject* parent = nullptr);
    ~AppRouter() override;

    // Goes to a location, replacing the stack with the root and the matched route.
    Q_INVOKABLE void go(const QString& location, const QVariantMap& extra = {});
    void goNamed(const QString& name, const Query& query = {}, const QVariantMap& extra = {});
    // Puts the named route on top of the stack.
    void pushNamed(const QString& name, const Query& query = {}, const QVariantMap& extra = {});
    // The same two for QML views, whose query comes as a map of texts.
    Q_INVOKABLE void navigateTo(const QString& name, const QVariantMap& query = {}, const QVariantMap& extra = {});
    Q_INVOKABLE void pushTo(const QString& name, const QVariantMap& query = {}, const QVariantMap& extra = {});
    Q_INVOKABLE bool canPop() const { return stack_.size() > 1; }
    Q_INVOKABLE void pop();
    // Pops the top page, or goes to "/" when there is nothing to pop.
    Q_INVOKABLE void safePop();

    // A location that came from outside the app (a deep link, a widget, an invitation)
    // may carry plain values only: a record or row in its query is refused and the
    // link is dropped. True when the link was followed. A link to the root itself
    // (it names no page) also tells the root content to show its first view
    // (`rootOpenedFromOutside`), as a fresh start would.
    bool openOutsideLink(const QString& location);

    // Root content that is covered by another page: it skips its start-up loading.
    Q_INVOKABLE bool isInactiveRootPage(RoutePageEntry* page) const;
    // The page stack view calls this once it shows the router's pages.
    Q_INVOKABLE void attachView();

    // Resolves the current stack again at once (normally queued after a change).
    void refresh();

    const FFRoute& root() const { return root_; }
    const FFRoute* routeNamed(const QString& name) const;
    const FFRoute* routeAt(const QString& path) const;
    QString currentLocation() const;
    QList<RoutePageEntry*> stack() const { return stack_; }
    RoutePageEntry* top() const { return stack_.isEmpty() ? nullptr : stack_.last(); }
    // Whether the page is the top of the stack with no dialog of the presenter over it.
    bool isTopmost(const RoutePageEntry* page) const;
    bool loading() const { return notifier_.loading(); }
    bool loggedIn() const { return notifier_.loggedIn(); }
    AppStateNotifier& notifier() { return notifier_; }

signals:
    void stackChanged();
    void signInStateChanged();
    void rootOpenedFromOutside();

private:
    struct Resolved {
        RouteLocation location;
        const FFRoute* route = nullptr;  // nullptr: the root itself, or no match
        bool matched = true;
    };
    Resolved match(const RouteLocation& location) const;
    std::optional<QString> redirectFor(const FFRoute& route, const RouteLocation& location);
    Resolved resolveWithRedirects(RouteLocation location);
    RoutePageEntry* makeEntry(const FFRoute& route, const RouteLocation& location, const QVariantMap& extra);
    RoutePageEntry* makeErrorEntry(const RouteLocation& location);
    void setStack(QList<RoutePageEntry*> entries);
    std::optional<RouteLocation> locationOfNamed(const QString& name, const Query& query) const;
    void scheduleRefresh();
    QList<QObject*> pageObjects() const;

    AppStateNotifier& notifier_;
    FFRoute root_;
    QList<RoutePageEntry*> stack_;
    quint64 nextPageKey_ = 1;
    bool refreshQueued_ = false;
};
