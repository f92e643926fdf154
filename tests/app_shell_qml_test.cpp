#include <QJSValue>
#include <QQuickItem>
#include <QScopeGuard>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "app_state.h"
#include "data_root_fixture.h"
#include "event_loop.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/presenter/dialog_request.h"
#include "kivo/theme/kivo_theme.h"
#include "kivo/util/async.h"
#include "startup/route_table.h"
#include "my_app.h"
#include "platform/deep_links/deep_link_handler.h"
#include "platform/preferences/preferences_store.h"
#include "platform/widget_store/widget_keys.h"
#include "platform/widget_store/widget_store.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"
#include "component/budget/widget_budget_sync/widget_budget_sync.h"
#include "services/onboarding_run/onboarding_run.h"
#include "services/pending_chat_parse/pending_chat_parse_service.h"
#include "services/connectivity/connectivity_service.h"

namespace {

// Pages that are roots: the tabs and the signed-out welcome page.
const QStringList kRootPages = {"Welcome", "HomePage", "Transaction", "MoneyTools", "Settings"};
// Pages left only by their own answer (they block going back).
const QStringList kNoBackPages = {"WalletInvitation", "ChallengeInvitation", "OnBoarding1", "OnBoardingMotivational1", "OnboardingCreateWallet1",
                                  "OnBoardingDovraSettings1", "OnBoardingAddText", "OnBoardingAddOption",
                                  "OnBoardingEmailCapture", "OnBoardingNotification", "OnboardingWidgetIntro",
                                  "OnBoardingMotivational2", "OnBoardingTestimonial", "OnboardingCommitment",
                                  "OnboardingAddChatMode", "OnBoardingWalletInvite", "OnBoardingAddImage"};
// Pages that show a web view, which only dovra_web_tests can run; their way back is
// checked there.
const QStringList kWebViewPages = {"DovraIsland"};
// Pages that show nothing but a picture, left by Escape and the back buttons alone.
const QStringList kPicturePages = {"image"};
// A page's own back control where its feature gives one, else the kit's ("backButton").
const QStringList kBackControls = {"backButton", "closeButton", "searchBackButton"};

// The first shown item of one of the names. Repeater delegates are visual children
// only, out of reach of findChild.
QQuickItem* findVisible(QQuickItem* item, const QStringList& objectNames) {
    if (!item || !item->isVisible()) return nullptr;
    if (objectNames.contains(item->objectName())) return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findVisible(child, objectNames)) return found;
    }
    return nullptr;
}

// The real window with the real router, offscreen.
class AppShellQmlTest : public DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        runTask(FFLocalizations::initialize());
        notifier.update(SignInState::user("user-1"));
        notifier.stopShowingSplashImage();
        router = std::make_unique<AppRouter>(notifier, rootRoute());
        ASSERT_TRUE(ui.load("qrc:/qt/qml/Dovra/MyApp.qml", {{"router", QVariant::fromValue(router.get())}}))
            << ui.errors().toStdString();
        ui.settle(400);
    }
    void TearDown() override {
        LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
        appNavigatorKey().detach();
        DataRootTest::TearDown();
    }
    QQuickItem* stackView() const { return ui.find("routerStackView"); }
    int depth() const { return stackView()->property("depth").toInt(); }
    QQuickItem* topPage() const { return findVisible(stackView(), {"routePage_" + router->top()->routeName()}); }
    void push(const QString& name, const AppRouter::Query& query = {}) {
        router->pushNamed(name, query);
        ui.settle(350);
    }

    AppStateNotifier notifier;
    std::unique_ptr<AppRouter> router;
    QmlTestHelper ui;
};

TEST_F(AppShellQmlTest, StackFollowsTheRouterAndTabsSwitchWithoutChangingTheRoute) {
    EXPECT_EQ(appNavigatorKey().currentRouter(), router.get());
    EXPECT_EQ(depth(), 1);
    ASSERT_NE(ui.find("navBarPage"), nullptr);
    EXPECT_NE(findVisible(ui.find("navBarBody"), {"homePage"}), nullptr) << "the home tab";

    ui.click(findVisible(ui.window()->contentItem(), {"navTab_Settings"}));
    EXPECT_EQ(router->currentLocation(), "/");
    auto* tabPage = ui.find("navBarBody")->property("item").value<QQuickItem*>();
    ASSERT_NE(tabPage, nullptr);
    EXPECT_EQ(tabPage->objectName(), "settingsPage");
    ui.saveScreenshot(QStringLiteral("/tmp/dovra-shell-tabs.png"));

    router->pushNamed(QStringLiteral("FeatureRequest"));
    ui.settle(500);
    EXPECT_EQ(depth(), 2);
    EXPECT_NE(findVisible(topPage(), {"featureRequestPage"}), nullptr);
    ui.saveScreenshot(QStringLiteral("/tmp/dovra-shell-pushed.png"));

    router->safePop();
    ui.settle(500);
    EXPECT_EQ(depth(), 1);

    router->go(QStringLiteral("/addTransactionManual"));  // no such path
    ui.settle(500);
    EXPECT_EQ(depth(), 1);
    EXPECT_NE(ui.find("navBarPage"), nullptr);
}

TEST_F(AppShellQmlTest, SignedOutRootShowsWelcome) {
    notifier.update(SignInState::signedOut());
    ui.settle(300);
    EXPECT_NE(findVisible(stackView(), {"welcomePage"}), nullptr);
    EXPECT_EQ(ui.find("navBarPage"), nullptr);
}

TEST_F(AppShellQmlTest, EveryPageButTheRootsHasABackControlThatPops) {
    int checked = 0;
    for (const FFRoute& route : routeTable()) {
        if (kRootPages.contains(route.name) || kNoBackPages.contains(route.name) || kWebViewPages.contains(route.name) ||
            kPicturePages.contains(route.name))
            continue;
        SCOPED_TRACE(route.name.toStdString());
        push(route.name);
        ASSERT_EQ(router->top()->routeName(), route.name);
        ASSERT_EQ(depth(), 2);
        QQuickItem* back = findVisible(topPage(), kBackControls);
        ASSERT_NE(back, nullptr) << "no back control";
        ui.click(back);
        ui.settle(350);
        // The password page's own back goes on to the log-in page, the AI budget
        // proposal's close to the budget list; all others pop.
        if (route.name == "UpdatePassword") EXPECT_EQ(router->top()->routeName(), "Login");
        else if (route.name == "BudgetwithAIOutcome") EXPECT_EQ(router->top()->routeName(), "Budget");
        else EXPECT_EQ(depth(), 1) << "the back control did not pop";
        router->go(QStringLiteral("/"));
        ui.settle(100);
        ++checked;
    }
    EXPECT_GE(checked, 70);
}

TEST_F(AppShellQmlTest, EscapeBackKeyAndMouseBackButtonPop) {
    push("Login");
    ui.pressKey(Qt::Key_Escape);
    ui.settle(400);
    EXPECT_EQ(depth(), 1) << "Escape";

    // With the keyboard focus in a field the key still reaches the router.
    push("ForgotPassword");
    ui.click(ui.find("resetEmailInput"));
    ui.pressKey(Qt::Key_Escape);
    ui.settle(400);
    EXPECT_EQ(depth(), 1) << "Escape from a field";

    push("Calendar");
    ui.pressKey(Qt::Key_Back);
    ui.settle(400);
    EXPECT_EQ(depth(), 1) << "Back key";

    push("FeatureRequest");
    QTest::mouseClick(ui.window(), Qt::BackButton, Qt::NoModifier, QPoint(200, 400));
    ui.settle(400);
    EXPECT_EQ(depth(), 1) << "mouse back button";

    // A root stays; the page under an open dialog stays too.
    ui.pressKey(Qt::Key_Escape);
    EXPECT_EQ(depth(), 1);
    EXPECT_NE(ui.find("navBarPage"), nullptr);
    push("Calendar");
    startTask(showAppNoticeDialog(QStringLiteral("Notice")), QStringLiteral("[test]"));
    ui.settle(300);
    ASSERT_NE(AppPresenter::instance().currentDialog(), nullptr);
    // Each back action closes the open dialog first, never the page under it.
    ui.pressKey(Qt::Key_Escape);
    ui.settle(400);
    EXPECT_EQ(AppPresenter::instance().currentDialog(), nullptr) << "Escape left the dialog open";
    EXPECT_EQ(depth(), 2) << "the page under the dialog was left on Escape";
    startTask(showAppNoticeDialog(QStringLiteral("Notice")), QStringLiteral("[test]"));
    ui.settle(300);
    ASSERT_NE(AppPresenter::instance().currentDialog(), nullptr);
    QTest::mouseClick(ui.window(), Qt::BackButton, Qt::NoModifier, QPoint(200, 400));
    ui.settle(400);
    EXPECT_EQ(AppPresenter::instance().currentDialog(), nullptr) << "the back button left the dialog open";
    EXPECT_EQ(depth(), 2) << "the page under the dialog was left on the back button";
    if (DialogRequest* dialog = AppPresenter::instance().currentDialog()) dialog->dismiss();
    ui.settle(300);
    ui.pressKey(Qt::Key_Escape);
    ui.settle(400);
    EXPECT_EQ(depth(), 1);
}

TEST_F(AppShellQmlTest, ATabIsARootWithoutABackControl) {
    ui.click(findVisible(ui.window()->contentItem(), {"navTab_Settings"}));
    ui.settle(200);
    auto* tab = ui.find("navBarBody")->property("item").value<QQuickItem*>();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(findVisible(tab, kBackControls), nullptr);
}

// Every page in dark, its screenshot kept to be looked at: no surface of it is left
// white (a light colour written into a page instead of the theme's).
TEST_F(AppShellQmlTest, EveryPageInDarkLeavesNoWhiteSurface) {
    KivoTheme::instance().setMode(KivoTheme::Dark);
    const auto restore = qScopeGuard([] { KivoTheme::instance().setMode(KivoTheme::System); });
    std::function<qreal(QQuickItem*)> shownOpacity = [&](QQuickItem* item) {
        return item ? item->opacity() * shownOpacity(item->parentItem()) : 1.0;
    };
    std::function<void(QQuickItem*, QStringList&)> whiteSurfaces = [&](QQuickItem* item, QStringList& found) {
        if (!item->isVisible() || item->opacity() <= 0.01) return;
        // A rectangle drawn with a gradient shows the gradient, not its colour.
        const QJSValue gradient = item->property("gradient").value<QJSValue>();
        const bool plain = gradient.isUndefined() || gradient.isNull();
        if (plain && item->inherits("QQuickRectangle") && item->width() * item->height() >= 48 * 48) {
            const QColor c = item->property("color").value<QColor>();
            if (c.lightness() > 225 && c.alphaF() * shownOpacity(item) > 0.6)
                found << QStringLiteral("%1 %2 (%3 x %4)").arg(item->objectName(), c.name()).arg(item->width()).arg(item->height());
        }
        for (QQuickItem* child : item->childItems()) whiteSurfaces(child, found);
    };
    int checked = 0;
    for (const FFRoute& route : routeTable()) {
        if (kRootPages.contains(route.name) || kWebViewPages.contains(route.name)) continue;
        SCOPED_TRACE(route.name.toStdString());
        push(route.name);
        ui.settle(600);
        ui.saveScreenshot(testScreenshotPath(QStringLiteral("dark_pages/%1.png").arg(route.name)));
        QStringList found;
        if (QQuickItem* shown = topPage()) whiteSurfaces(shown, found);
        EXPECT_TRUE(found.isEmpty()) << found.join(QStringLiteral("; ")).toStdString();
        router->go(QStringLiteral("/"));
        ui.settle(100);
        ++checked;
    }
    EXPECT_GE(checked, 80);
    for (const char* tab : {"navTab_HomePage", "navTab_Transaction", "navTab_MoneyTools", "navTab_Settings"}) {
        ui.click(findVisible(ui.window()->contentItem(), {QString::fromLatin1(tab)}));
        ui.settle(600);
        ui.saveScreenshot(testScreenshotPath(QStringLiteral("dark_pages/%1.png").arg(QLatin1String(tab))));
        QStringList found;
        whiteSurfaces(ui.find("navBarBody"), found);
        EXPECT_TRUE(found.isEmpty()) << tab << ": " << found.join(QStringLiteral("; ")).toStdString();
    }
}

// The summary widget's link names no page: it brings the app up on home, whatever tab
// or page was shown last, in the same root page.
TEST_F(AppShellQmlTest, TheWidgetLinkShowsHomeWhateverTabWasLast) {
    DeepLinkHandler links;
    QQuickItem* navBar = ui.find("navBarPage");
    for (const bool pushedPage : {false, true}) {
        SCOPED_TRACE(pushedPage ? "a page over the settings tab" : "the settings tab");
        ui.click(findVisible(ui.window()->contentItem(), {"navTab_Settings"}));
        ui.settle(200);
        ASSERT_EQ(ui.find("navBarBody")->property("item").value<QQuickItem*>()->objectName(), "settingsPage");
        if (pushedPage) push(QStringLiteral("FeatureRequest"));
        links.handleLink(QStringLiteral("dovramoneytracker://widget"));
        ui.settle(400);
        EXPECT_EQ(depth(), 1);
        EXPECT_EQ(ui.find("navBarPage"), navBar) << "the same root page";
        auto* tab = ui.find("navBarBody")->property("item").value<QQuickItem*>();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->objectName(), "homePage");
    }
}

// The root application's reactions, with the services and the later features' hooks
// recording their calls, and the real features that exist (a fresh chat queue; the budget
// figures' widget writer records what it is given).
class MyAppTest : public DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        PendingChatParseService::install(nullptr);
        WidgetBudgetSync::instance().reset();
        WidgetStore::setGroupId(QStringLiteral("group.root.test"));
        RootServices services;
        services.userStream = [this] { return users.stream(); };
        services.connectionStream = [this] { return online.stream(); };
        services.loggedIn = [this] { return notifier.loggedIn(); };
        for (auto [step, name] : {std::pair{&services.syncConnect, "connect"}, {&services.syncDisconnect, "disconnect"},
                                  {&services.syncEnsureConnected, "ensure"}}) {
            *step = [this, name = QString::fromLatin1(name)]() -> QCoro::Task<void> {
                calls.append(name);
                co_return;
            };
        }
        runTask(FFLocalizations::initialize());
        app = std::make_unique<MyAppState>(notifier, services);
        app->initState();
    }
    void TearDown() override {
        app.reset();
        WidgetBudgetSync::instance().reset();
        PendingChatParseService::install(nullptr);
        // The icon precache asked the connectivity service, which probes with this
        // test's settings: the next test gets its own.
        ConnectivityService::install(nullptr);
        DataRootTest::TearDown();
    }
    QStringList takeCalls() { return std::exchange(calls, {}); }

    StreamController<SignInState> users;
    StreamController<bool> online;
    AppStateNotifier notifier;
    std::unique_ptr<MyAppState> app;
    QStringList calls;
};

TEST_F(MyAppTest, ReactsToUsersConnectivityAndForeground) {
    EXPECT_EQ(MyAppState::of(), app.get());
    online.add(true);  // nobody signed in: only the icons, which call no service
    EXPECT_EQ(takeCalls(), QStringList{});

    users.add(SignInState::user("u1"));
    EXPECT_TRUE(notifier.loggedIn());
    EXPECT_EQ(takeCalls(), (QStringList{"connect"}));
    online.add(false);
    online.add(true);
    EXPECT_EQ(takeCalls(), (QStringList{"ensure"}));

    app->didChangeAppLifecycleState(AppLifecycle::State::Inactive);
    app->didChangeAppLifecycleState(AppLifecycle::State::Resumed);
    EXPECT_EQ(takeCalls(), (QStringList{"ensure"}));

    FFAppState::instance().setDovraMemoryDecided(true);
    FFAppState::instance().setDovraMemoryEnabled(true);
    OnboardingRun::instance().signedUp();
    users.add(SignInState::signedOut());
    EXPECT_FALSE(notifier.loggedIn());
    // That user's budget figures leave the widget.
    EXPECT_EQ(takeCalls(), (QStringList{"disconnect"}));
    EXPECT_EQ(WidgetStore::instance().get(WidgetKeys::budgets), "");
    EXPECT_EQ(WidgetStore::instance().get(WidgetKeys::budgetsUpdated), "0");
    // The choice about learning rules goes with its user.
    EXPECT_FALSE(FFAppState::instance().dovraMemoryDecided());
    EXPECT_FALSE(FFAppState::instance().dovraMemoryEnabled());
    // So does being inside the first-run flow, and its unreported sign-up.
    EXPECT_FALSE(OnboardingRun::instance().inFlow());
    EXPECT_FALSE(OnboardingRun::instance().takeSignUpReport());
    app->didChangeAppLifecycleState(AppLifecycle::State::Paused);
    app->didChangeAppLifecycleState(AppLifecycle::State::Resumed);
    EXPECT_EQ(takeCalls(), QStringList{});
}

TEST_F(MyAppTest, SplashEndsAboutASecondAfterStart) {
    users.add(SignInState::signedOut());
    EXPECT_TRUE(notifier.loading());
    EXPECT_TRUE(waitUntil([&] { return !notifier.loading(); }, 3000));
}

TEST_F(MyAppTest, OpensInTheStoredAppearance) {
    const auto restore = qScopeGuard([] {
        KivoTheme::resetForTests();
        KivoTheme::instance().setMode(KivoTheme::ThemeMode::System);
    });
    for (const auto& [storedDark, mode] : {std::pair{true, KivoTheme::ThemeMode::Dark}, {false, KivoTheme::ThemeMode::Light}}) {
        PreferencesStore::instance().setBool(QStringLiteral("__theme_mode__"), storedDark);
        runTask(KivoTheme::initialize());
        KivoTheme::instance().setMode(KivoTheme::ThemeMode::System);
        MyAppState relaunched(notifier, RootServices{});
        relaunched.initState();
        EXPECT_EQ(KivoTheme::instance().mode(), mode);
        EXPECT_EQ(KivoTheme::instance().dark(), storedDark);
    }
}

}  // namespace
