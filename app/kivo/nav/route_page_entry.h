#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "kivo/nav/ff_route.h"
#include "kivo/nav/root_page_context.h"
#include "kivo/nav/transition_info.h"

// One page of the router's stack, as the page stack view shows it: which component
// with which properties, how it enters, and whether it is the root content.
class RoutePageEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(QString routeName READ routeName CONSTANT)
    Q_PROPERTY(QString location READ location CONSTANT)
    Q_PROPERTY(QString pageKey READ pageKey CONSTANT)
    Q_PROPERTY(QString componentUrl READ componentUrl NOTIFY pageChanged)
    Q_PROPERTY(QVariantMap pageProperties READ pageProperties NOTIFY pageChanged)
    Q_PROPERTY(bool isRootPage READ isRootPage CONSTANT)
    Q_PROPERTY(QString errorRoute READ errorRoute CONSTANT)
    Q_PROPERTY(bool hasTransition READ hasTransition CONSTANT)
    Q_PROPERTY(QString transitionType READ transitionType CONSTANT)
    Q_PROPERTY(int transitionDuration READ transitionDuration CONSTANT)
public:
    struct Setup {
        QString routeName;
        QString location;
        QString pageKey;
        PageSpec page;
        std::optional<RootPageContext> rootContext;  // the root content and the error page only
        TransitionInfo transition;
        QVariantMap extra;  // the navigation's ready objects, kept for rebuilds
    };
    explicit RoutePageEntry(Setup setup, QObject* parent = nullptr) : QObject(parent), s_(std::move(setup)) {}

    QString routeName() const { return s_.routeName; }
    QString location() const { return s_.location; }
    QString pageKey() const { return s_.pageKey; }
    QString componentUrl() const { return s_.page.componentUrl; }
    QVariantMap pageProperties() const { return s_.page.properties; }
    const PageSpec& page() const { return s_.page; }
    const std::optional<RootPageContext>& rootContext() const { return s_.rootContext; }
    bool isRootPage() const { return s_.rootContext.has_value(); }
    QString errorRoute() const { return s_.rootContext ? s_.rootContext->errorRoute() : QString(); }
    bool isErrorPage() const { return !errorRoute().isEmpty(); }
    const TransitionInfo& transition() const { return s_.transition; }
    bool hasTransition() const { return s_.transition.hasTransition; }
    QString transitionType() const { return s_.transition.transitionTypeName(); }
    int transitionDuration() const { return s_.transition.durationMs; }
    const QVariantMap& extra() const { return s_.extra; }

    // A rebuild after a change of sign-in state may pick another page.
    void setPage(const PageSpec& page) {
        if (page == s_.page) return;
        s_.page = page;
        emit pageChanged();
    }

signals:
    void pageChanged();

private:
    Setup s_;
};
