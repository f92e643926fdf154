/*
 * Runs the root object behind the UI: initState restores the stored language and appearance,
 * builds the router, then subscribes to user, connectivity, chat-queue and lifecycle events. Each
 * event handler turns one change into calls on the analytics, sync and widget services. Longer
 * work goes through startTask and isn't awaited here, so a handler returns before that work is
 * necessarily finished. A file-level pointer makes the running root reachable from elsewhere, from
 * initState until that root is destroyed.
 */
#include "my_app.h"

#include <QGuiApplication>
#include <QTimer>

#include "auth/welcome/root_choices.h"
#include "component/category/categorisation_rules/categorisation_rule_service.h"
#include "component/category/category_icon/icon_precache_service.h"
#include "component/budget/widget_budget_sync/widget_budget_sync.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/util/async.h"
#include "platform/analytics/dovra_airbridge.h"
#include "platform/analytics/dovra_analytics.h"
#include "platform/analytics/dovra_meta.h"
#include "services/widget_quick_add/widget_quick_add_service.h"
#include "services/notification_capture/notification_capture_service.h"
#include "services/onboarding_run/onboarding_run.h"
#include "services/pending_chat_parse/pending_chat_parse_service.h"
#include "services/widget_data_sync/widget_data_sync.h"
#include "startup/route_table.h"

namespace {

// Non-owning: initState sets it, and only the destructor of the root it points to clears it.
MyAppState* runningRoot = nullptr;

const QString kSyncTag = QStringLiteral("[PowerSync]");

}  // namespace

MyAppState::MyAppState(AppStateNotifier& notifier, RootServices services, QObject* parent)
    : QObject(parent), notifier_(notifier), services_(std::move(services)) {}

MyAppState::~MyAppState() {
    // If a second root has run initState since, the pointer and the installed choices belong to
    // that one and must stay. Otherwise the choices are emptied, because their lambdas capture
    // this.
    if (runningRoot != this) return;
    runningRoot = nullptr;
    RootChoices::install({});
}

MyAppState* MyAppState::of() {
    return runningRoot;
}

void MyAppState::initState(const QString& initialLocation) {
    runningRoot = this;
    // The pages below change the language and the appearance through the root.
    RootChoices::install({[this](const QString& code) { setLocale(code); },
                          [this](KivoTheme::ThemeMode mode) { setThemeMode(mode); }});
    // Start-up has opened the stores of both choices by now.
    if (const auto stored = FFLocalizations::getStoredLocale()) {
        // Written directly, not through setLocale, so localeChanged isn't emitted here. With
        // nothing stored, locale_ stays unset and locale() gives an empty string.
        locale_ = stored->toString();
        LocalizationsScope::instance().setLocale(*stored);
    }
    themeMode_ = KivoTheme::themeMode();
    // The stored appearance is the one the app opens in.
    KivoTheme::instance().setMode(themeMode_);
    router_ = createRouter(notifier_, initialLocation);
    // Calling an empty std::function throws std::bad_function_call, hence the test before each
    // stream is requested.
    if (services_.userStream)
        userSubscription_ = services_.userStream().listen([this](const SignInState& user) { onUser(user); });
    if (services_.connectionStream)
        connectionSubscription_ = services_.connectionStream().listen([this](bool online) { onConnection(online); });
    // Entries the offline chat queue wrote change the widgets' figures as a chat entry does.
    connect(&PendingChatParseService::instance(), &PendingChatParseService::itemProcessed, this, [] {
        startTask(WidgetDataSync::instance().syncFromQuery(WidgetHomeView::current()), QStringLiteral("[WidgetSync]"));
        startTask(WidgetBudgetSync::instance().sync(true), QStringLiteral("[WidgetBudgetSync]"));
    });
    // The cast gives null without a GUI application, for example under a plain QCoreApplication;
    // lifecycle_ then keeps its initial Resumed.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        AppLifecycle& lifecycle = AppLifecycle::instance();
        // Read before connecting, so that the first change is compared with the actual state and
        // not with the default.
        lifecycle_ = lifecycle.state();
        connect(&lifecycle, &AppLifecycle::stateChanged, this, &MyAppState::didChangeAppLifecycleState);
    }
    // Two steps: after 1000 ms the splash image is stopped, then a zero timer emits the signal on
    // a later pass of the event loop. Passing this as context cancels both if the root is
    // destroyed first.
    QTimer::singleShot(kSplashMs, this, [this] {
        notifier_.stopShowingSplashImage();
        QTimer::singleShot(0, this, &MyAppState::launchSplashRemoved);
    });
}

void MyAppState::onUser(const SignInState& user) {
    notifier_.update(user);
    if (!user.signedIn) {
        // Both calls do nothing when no user was set earlier, so a signed-out value at start-up
        // leaves no record.
        DovraAnalytics::reset();
        DovraAirbridge::clearUser();
        // The choice about learning rules was that user's own.
        CategorisationRuleService::forgetConsent();
        // A link arriving before the next user's home check must not find the flow open.
        OnboardingRun::instance().left();
        // The budget figures of the home card and the widget were that user's too.
        startTask(WidgetBudgetSync::instance().clear(), QStringLiteral("[WidgetBudgetSync]"));
        startTask(services_.syncDisconnect(), kSyncTag);
        return;
    }
    // A missing uid becomes an empty string, which all three trackers ignore. They also skip an id
    // they already hold, whereas the sync connect and onAuthChanged below run for every signed-in
    // value.
    const QString id = user.uid.value_or(QString());
    DovraAnalytics::identify(id);
    DovraMeta::setUser(id);
    DovraAirbridge::setUser(id);
    startTask(services_.syncConnect(), kSyncTag);
    PendingChatParseService::instance().onAuthChanged();
}

void MyAppState::onConnection(bool online) {
    if (!online) return;
    // Needs no user, so it comes before the sign-in check; the steps after that check do need one.
    startTask(IconPrecacheService::precacheCategoryIcons(), QStringLiteral("[IconPrecache]"));
    if (!services_.loggedIn()) return;
    startTask(services_.syncEnsureConnected(), kSyncTag);
    startTask(WidgetBudgetSync::instance().syncOnceUploaded(), QStringLiteral("[WidgetSync]"));
}

void MyAppState::didChangeAppLifecycleState(AppLifecycle::State state) {
    // Must be worked out before lifecycle_ is overwritten. Paused, Inactive, Resumed runs the
    // foreground work once, on the last step; a repeated Resumed runs nothing.
    const bool resumed = state == AppLifecycle::State::Resumed && lifecycle_ != AppLifecycle::State::Resumed;
    lifecycle_ = state;
    if (!resumed) return;
    startTask(WidgetQuickAddService::drainPending(), QStringLiteral("[WidgetQuickAdd]"));
    startTask(NotificationCaptureService::instance().start(), QStringLiteral("[NotificationCapture]"));
    if (services_.loggedIn()) startTask(services_.syncEnsureConnected(), kSyncTag);
}

void MyAppState::setLocale(const QString& languageCode) {
    locale_ = languageCode;
    LocalizationsScope::instance().setAppLanguage(languageCode);
    emit localeChanged();
}

void MyAppState::setThemeMode(KivoTheme::ThemeMode mode) {
    themeMode_ = mode;
    // Applied at once, while saving runs as its own task, so the new appearance doesn't wait for
    // storage.
    KivoTheme::instance().setMode(mode);
    startTask(KivoTheme::saveThemeMode(mode), QStringLiteral("[theme]"));
}
