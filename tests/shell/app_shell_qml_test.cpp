/*
 * Tests the window and the root application from two sides. AppShellQmlTest loads the QML window
 * over an AppRouter and reads the result back from QML items, so a router call or a click is
 * checked by what the scene then holds. MyAppTest loads no window: it feeds MyAppState user and
 * connectivity events through two stream controllers and compares the names its stubs recorded, in
 * order. Both fixtures change the one FeatureHooks instance, so each resets it before and after a
 * test.
 */
#include <QQuickItem>
#include <gtest/gtest.h>

#include "data_root_fixture.h"
#include "event_loop.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/route_table.h"
#include "kivo/internationalization/ff_localizations.h"
#include "my_app.h"
#include "qml_test_helper.h"
#include "startup/feature_hooks.h"

namespace {

// Repeater delegates are visual children only, out of reach of findChild.
QQuickItem* findVisual(QQuickItem* item, const QString& objectName) {
    // A null item gives null, so the result of another lookup can be passed straight in. The
    // search is depth first and the first match wins.
    if (!item) return nullptr;
    if (item->objectName() == objectName) return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findVisual(child, objectName)) return found;
    }
    return nullptr;
}

// The real window with the real router, offscreen.
class AppShellQmlTest : public DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        FeatureHooks::reset();
        // The notifier is signed in and past the splash before the router is built on it, so the
        // tests start from the home page at depth 1.
        notifier.update(SignInState::user("user-1"));
        notifier.stopShowingSplashImage();
        router = std::make_unique<AppRouter>(notifier, rootRoute());
        // A fatal failure here leaves SetUp at once, and GoogleTest then skips the test body,
        // which would otherwise use a window that never loaded.
        ASSERT_TRUE(ui.load("qrc:/qt/qml/Dovra/AppWindow.qml", {{"router", QVariant::fromValue(router.get())}}))
            << ui.errors().toStdString();
        ui.settle(400);
    }
    void TearDown() override {
        // The key outlives the test and still points at this router, which is destroyed only after
        // TearDown.
        appNavigatorKey().detach();
        FeatureHooks::reset();
        DataRootTest::TearDown();
    }
    QQuickItem* stackView() const { return ui.find("routerStackView"); }
    int depth() const { return stackView()->property("depth").toInt(); }
    // The placeholder title of the page on top of the stack.
    QString shownTitle() const {
        // The item is looked up by the router's own top route, so the stack must hold that page. A
        // missing or hidden page gives an empty title, which fails the comparison.
        QQuickItem* top = findVisual(stackView(), "routePage_" + router->top()->routeName());
        QQuickItem* title = top && top->isVisible() ? findVisual(top, "routePlaceholderTitle") : nullptr;
        return title ? title->property("text").toString() : QString();
    }

    // Destruction runs in reverse: the window goes before the router it was given, and the router
    // before its notifier.
    AppStateNotifier notifier;
    std::unique_ptr<AppRouter> router;
    QmlTestHelper ui;
};

TEST_F(AppShellQmlTest, StackFollowsTheRouterAndTabsSwitchWithoutChangingTheRoute) {
    EXPECT_EQ(appNavigatorKey().currentRouter(), router.get());
    EXPECT_EQ(depth(), 1);
    ASSERT_NE(ui.find("navBarPage"), nullptr);
    EXPECT_EQ(findVisual(ui.find("navBarBody"), "routePlaceholderTitle")->property("text"), "HomePage");

    ui.click(findVisual(ui.window()->contentItem(), "navTab_Settings"));
    EXPECT_EQ(router->currentLocation(), "/");
    auto* tabPage = ui.find("navBarBody")->property("item").value<QQuickItem*>();
    ASSERT_NE(tabPage, nullptr);
    auto* tabTitle = tabPage->findChild<QQuickItem*>("routePlaceholderTitle");
    ASSERT_NE(tabTitle, nullptr);
    EXPECT_EQ(tabTitle->property("text").toString(), "Settings");
    ui.saveScreenshot(QStringLiteral("/tmp/dovra-shell-tabs.png"));

    router->pushNamed(QStringLiteral("AddTransactionChatMode"), {{"walletId", "7"}});
    ui.settle(500);
    EXPECT_EQ(depth(), 2);
    EXPECT_EQ(shownTitle(), "AddTransactionChatMode");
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
    // No navigation call is made: the state change alone replaces the nav bar with the welcome
    // page.
    notifier.update(SignInState::signedOut());
    ui.settle(300);
    EXPECT_NE(findVisual(stackView(), "welcomePage"), nullptr);
    EXPECT_EQ(ui.find("navBarPage"), nullptr);
}

// The root application's reactions, with the services and the later features' hooks
// recording their calls.
class MyAppTest : public DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        FeatureHooks::reset();
        FeatureHooks& hooks = FeatureHooks::instance();
        RootServices services;
        services.userStream = [this] { return users.stream(); };
        services.connectionStream = [this] { return online.stream(); };
        services.loggedIn = [this] { return notifier.loggedIn(); };
        for (auto [step, name] : {std::pair{&services.syncConnect, "connect"}, {&services.syncDisconnect, "disconnect"},
                                  {&services.syncEnsureConnected, "ensure"}, {&hooks.pendingChatOnAuthChanged, "chat"},
                                  {&hooks.precacheCategoryIcons, "icons"}, {&hooks.widgetBudgetSyncOnReconnect, "widget"},
                                  {&hooks.drainQuickAddQueue, "drain"}, {&hooks.refreshNotificationCapture, "capture"}}) {
            *step = [this, name = QString::fromLatin1(name)]() -> QCoro::Task<void> {
                // QCoro tasks start at the call and this one never suspends, so the name is
                // recorded before the call returns and the tests can compare right after an event.
                calls.append(name);
                co_return;
            };
        }
        runTask(FFLocalizations::initialize());
        app = std::make_unique<MyAppState>(notifier, services);
        app->initState();
    }
    void TearDown() override {
        // The app ends first, while the call list its stubs append to still exists; as a later
        // member, that list would otherwise be destroyed before it.
        app.reset();
        FeatureHooks::reset();
        DataRootTest::TearDown();
    }
    // Empties the list as it returns it, so each check sees only the calls since the previous one.
    QStringList takeCalls() { return std::exchange(calls, {}); }

    StreamController<SignInState> users;
    StreamController<bool> online;
    AppStateNotifier notifier;
    std::unique_ptr<MyAppState> app;
    QStringList calls;
};

TEST_F(MyAppTest, ReactsToUsersConnectivityAndForeground) {
    EXPECT_EQ(MyAppState::of(), app.get());
    online.add(true);  // nobody signed in: only the icons
    EXPECT_EQ(takeCalls(), QStringList{"icons"});

    users.add(SignInState::user("u1"));
    EXPECT_TRUE(notifier.loggedIn());
    EXPECT_EQ(takeCalls(), (QStringList{"connect", "chat"}));
    // The drop makes the next event a reconnection; the list checked afterwards covers both.
    online.add(false);
    online.add(true);
    EXPECT_EQ(takeCalls(), (QStringList{"icons", "ensure", "widget"}));

    app->didChangeAppLifecycleState(Qt::ApplicationInactive);
    app->didChangeAppLifecycleState(Qt::ApplicationActive);
    EXPECT_EQ(takeCalls(), (QStringList{"drain", "capture", "ensure"}));

    users.add(SignInState::signedOut());
    EXPECT_FALSE(notifier.loggedIn());
    EXPECT_EQ(takeCalls(), QStringList{"disconnect"});
    // Signed out, a return to the foreground still drains and captures, but "ensure" is gone from
    // the list.
    app->didChangeAppLifecycleState(Qt::ApplicationSuspended);
    app->didChangeAppLifecycleState(Qt::ApplicationActive);
    EXPECT_EQ(takeCalls(), (QStringList{"drain", "capture"}));
}

TEST_F(MyAppTest, SplashEndsAboutASecondAfterStart) {
    users.add(SignInState::signedOut());
    // The first user state has arrived, yet loading stays true: it does not end the splash by
    // itself.
    EXPECT_TRUE(notifier.loading());
    EXPECT_TRUE(waitUntil([&] { return !notifier.loading(); }, 3000));
}

}  // namespace
