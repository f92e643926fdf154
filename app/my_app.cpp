#include "my_app.h"

#include <QGuiApplication>
#include <QTimer>

#include "kivo/internationalization/localizations_scope.h"
#include "kivo/util/async.h"
#include "platform/analytics/dovra_airbridge.h"
#include "platform/analytics/dovra_analytics.h"
#include "platform/analytics/dovra_meta.h"
#include "startup/shell_hooks.h"

namespace {

MyAppState* runningRoot = nullptr;

const QString kSyncTag = QStringLiteral("[PowerSync]");

}  // namespace

MyAppState::MyAppState(AppStateNotifier& notifier, QObject* parent) : QObject(parent), notifier_(notifier) {}

MyAppState::~MyAppState() {
    if (runningRoot == this) runningRoot = nullptr;
}

MyAppState* MyAppState::of() {
    return runningRoot;
}

void MyAppState::initState(const QString& initialLocation) {
    runningRoot = this;
    // Start-up has opened the stores of both choices by now.
    if (const auto stored = FFLocalizations::getStoredLocale()) {
        locale_ = stored->toString();
        LocalizationsScope::instance().setLocale(*stored);
    }
    themeMode_ = KivoTheme::themeMode();
    router_ = createRouter(notifier_, initialLocation);
    const ShellHooks& hooks = ShellHooks::instance();
    if (hooks.userStream)
        userSubscription_ = hooks.userStream().listen([this](const SignInState& user) { onUser(user); });
    if (hooks.connectionStream)
        connectionSubscription_ = hooks.connectionStream().listen([this](bool online) { onConnection(online); });
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        lifecycle_ = QGuiApplication::applicationState();
        connect(app, &QGuiApplication::applicationStateChanged, this, &MyAppState::didChangeAppLifecycleState);
    }
    QTimer::singleShot(kSplashMs, this, [this] {
        notifier_.stopShowingSplashImage();
        QTimer::singleShot(0, this, &MyAppState::launchSplashRemoved);
    });
}

void MyAppState::onUser(const SignInState& user) {
    const ShellHooks& hooks = ShellHooks::instance();
    notifier_.update(user);
    if (!user.signedIn) {
        DovraAnalytics::reset();
        DovraAirbridge::clearUser();
        startTask(hooks.syncDisconnect(), kSyncTag);
        return;
    }
    const QString id = user.uid.value_or(QString());
    DovraAnalytics::identify(id);
    DovraMeta::setUser(id);
    DovraAirbridge::setUser(id);
    startTask(hooks.syncConnect(), kSyncTag);
    startTask(hooks.pendingChatOnAuthChanged(), QStringLiteral("[PendingChat]"));
}

void MyAppState::onConnection(bool online) {
    if (!online) return;
    const ShellHooks& hooks = ShellHooks::instance();
    startTask(hooks.precacheCategoryIcons(), QStringLiteral("[IconPrecache]"));
    if (!hooks.loggedIn()) return;
    startTask(hooks.syncEnsureConnected(), kSyncTag);
    startTask(hooks.widgetBudgetSyncOnReconnect(), QStringLiteral("[WidgetSync]"));
}

void MyAppState::didChangeAppLifecycleState(Qt::ApplicationState state) {
    const bool resumed = state == Qt::ApplicationActive && lifecycle_ != Qt::ApplicationActive;
    lifecycle_ = state;
    if (!resumed) return;
    const ShellHooks& hooks = ShellHooks::instance();
    startTask(hooks.drainQuickAddQueue(), QStringLiteral("[WidgetQuickAdd]"));
    startTask(hooks.refreshNotificationCapture(), QStringLiteral("[NotificationCapture]"));
    if (hooks.loggedIn()) startTask(hooks.syncEnsureConnected(), kSyncTag);
}

void MyAppState::setLocale(const QString& languageCode) {
    locale_ = languageCode;
    LocalizationsScope::instance().setAppLanguage(languageCode);
    emit localeChanged();
}

void MyAppState::setThemeMode(KivoTheme::ThemeMode mode) {
    themeMode_ = mode;
    KivoTheme::instance().setMode(mode);
    startTask(KivoTheme::saveThemeMode(mode), QStringLiteral("[theme]"));
}

void setAppLanguage(const QString& languageCode) {
    if (MyAppState* root = MyAppState::of()) root->setLocale(languageCode);
}

void setDarkModeSetting(KivoTheme::ThemeMode mode) {
    if (MyAppState* root = MyAppState::of()) root->setThemeMode(mode);
}
