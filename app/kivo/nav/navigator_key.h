#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

#include "kivo/nav/app_router.h"

// The process-wide handle of the router whose pages are on screen. Code that runs
// before the UI exists (password recovery, notification taps) waits for it; QML
// pages reach the router through it as AppNavigation.router.
class NavigatorKey : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(AppNavigation)
    QML_SINGLETON
    Q_PROPERTY(AppRouter* router READ currentRouter NOTIFY routerChanged)
public:
    // No default constructor: Qt 6.4 would build a second instance for QML with it
    // instead of taking the process's one through create().
    explicit NavigatorKey(QObject* parent) : QObject(parent) {}
    static NavigatorKey* create(QQmlEngine*, QJSEngine*);

    // The router once its page stack is shown, else nullptr.
    AppRouter* currentRouter() const { return router_.data(); }
    bool hasCurrentContext() const { return !router_.isNull(); }
    void attach(AppRouter* router);
    void detach();

signals:
    void routerChanged();

private:
    QPointer<AppRouter> router_;
};

NavigatorKey& appNavigatorKey();
