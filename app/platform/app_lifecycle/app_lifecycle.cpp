#include "platform/app_lifecycle/app_lifecycle.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

AppLifecycle& AppLifecycle::instance() {
    static AppLifecycle* lifecycle = new AppLifecycle(QCoreApplication::instance());
    return *lifecycle;
}

AppLifecycle::AppLifecycle(QObject* parent) : QObject(parent) {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app) return;
    if (!QGuiApplication::topLevelWindows().isEmpty()) state_ = observed();
    connect(app, &QGuiApplication::applicationStateChanged, this, &AppLifecycle::evaluate);
    // Windows tell their visibility only to themselves: the application's filter sees
    // every window's show, hide and minimise.
    app->installEventFilter(this);
}

bool AppLifecycle::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
    case QEvent::Expose:
        if (!evaluationQueued_ && watched->isWindowType()) {
            // After the event, when the window's own state has followed it.
            evaluationQueued_ = true;
            QTimer::singleShot(0, this, [this] {
                evaluationQueued_ = false;
                evaluate();
            });
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

AppLifecycle::State AppLifecycle::observed() {
    bool shown = false;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && !(window->windowStates() & Qt::WindowMinimized) &&
            window->visibility() != QWindow::Hidden && window->visibility() != QWindow::Minimized)
            shown = true;
    }
    if (!shown) return State::Paused;
    return QGuiApplication::applicationState() == Qt::ApplicationActive ? State::Resumed : State::Inactive;
}

void AppLifecycle::evaluate() {
    if (QGuiApplication::topLevelWindows().isEmpty()) return;
    report(observed());
}

void AppLifecycle::report(State state) {
    if (state == state_) return;
    state_ = state;
    emit stateChanged(state);
}
