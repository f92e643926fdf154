#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

#include "kivo/nav/app_router.h"
#include "kivo/theme/kivo_theme.h"
#include "kivo/util/stream.h"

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
    explicit MyAppState(AppStateNotifier& notifier = AppStateNotifier::instance(), QObject* parent = nullptr);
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
    void didChangeAppLifecycleState(Qt::ApplicationState state);

    static constexpr int kSplashMs = 1000;

signals:
    void localeChanged();
    // The splash time is over and the next frame shows the pages.
    void launchSplashRemoved();

private:
    void onUser(const SignInState& user);
    void onConnection(bool online);

    AppStateNotifier& notifier_;
    std::unique_ptr<AppRouter> router_;
    std::optional<QString> locale_;
    KivoTheme::ThemeMode themeMode_ = KivoTheme::ThemeMode::System;
    Subscription<SignInState> userSubscription_;
    Subscription<bool> connectionSubscription_;
    Qt::ApplicationState lifecycle_ = Qt::ApplicationActive;
};

// What pages call to change the language or the appearance.
void setAppLanguage(const QString& languageCode);
void setDarkModeSetting(KivoTheme::ThemeMode mode);
