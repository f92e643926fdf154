#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "kivo/nav/app_router.h"
#include "kivo/theme/kivo_theme.h"
#include "kivo/util/stream.h"
#include "platform/app_lifecycle/app_lifecycle.h"

// The services the root application reacts with, handed in by the app's composition (or
// a test's fakes). Each left unset does nothing.
struct RootServices {
    using Step = std::function<QCoro::Task<void>()>;
    static QCoro::Task<void> done() { co_return; }

    std::function<Stream<SignInState>()> userStream;      // unset: no user values
    std::function<Stream<bool>()> connectionStream;       // unset: no connectivity values
    std::function<bool()> loggedIn = [] { return false; };
    Step syncConnect = done;
    Step syncDisconnect = done;
    Step syncEnsureConnected = done;
};

// The root of the UI: owns the router, the chosen language and appearance, and the
// app's reactions to process-wide events (the signed-in user changing, the device
// coming back online, the app returning to the foreground). Lives for the process.
class MyAppState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the root application is made by main")
    Q_PROPERTY(AppRouter* router READ router CONSTANT)
    Q_PROPERTY(QString locale READ locale NOTIFY localeChanged)
public:
    explicit MyAppState(AppStateNotifier& notifier = AppStateNotifier::instance(), RootServices services = {},
                        QObject* parent = nullptr);
    ~MyAppState() override;

    // Takes the stored language and appearance, builds the router and starts
    // listening; the splash ends about a second later. Runs after start-up.
    void initState(const QString& initialLocation = QStringLiteral("/"));

    // The running root application; nullptr outside the app (a programming error for
    // callers that need it).
    static MyAppState* of();

    AppRouter* router() const { return router_.get(); }
    QString locale() const { return locale_.value_or(QString()); }
    KivoTheme::ThemeMode themeMode() const { return themeMode_; }

    Q_INVOKABLE void setLocale(const QString& languageCode);
    Q_INVOKABLE void setThemeMode(KivoTheme::ThemeMode mode);
    // Coming back to the front (resumed after paused or inactive) runs the foreground work.
    void didChangeAppLifecycleState(AppLifecycle::State state);

    static constexpr int kSplashMs = 1000;

signals:
    void localeChanged();
    // The splash time is over and the next frame shows the pages.
    void launchSplashRemoved();

private:
    void onUser(const SignInState& user);
    void onConnection(bool online);

    AppStateNotifier& notifier_;
    RootServices services_;
    std::unique_ptr<AppRouter> router_;
    std::optional<QString> locale_;
    KivoTheme::ThemeMode themeMode_ = KivoTheme::ThemeMode::System;
    Subscription<SignInState> userSubscription_;
    Subscription<bool> connectionSubscription_;
    AppLifecycle::State lifecycle_ = AppLifecycle::State::Resumed;
};
