/*
 * Drives the app router over the real route table and watches the resulting stack, pages and
 * locations as the sign-in state changes. A change goes into the notifier, which signals it; the
 * router answers with a queued refresh, so tests call settle() before they look at the outcome. A
 * protected location requested while signed out is saved in the notifier and used up by a later
 * resolution after sign-in. The last tests exercise the notifier and the location parser alone,
 * without a router.
 */
#include <QCoreApplication>
#include <QSet>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "event_loop.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/nav_operations.h"
#include "startup/route_table.h"
#include "log_capture.h"

namespace {

const QString kNavBar = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/nav_bar_page/NavBarPage.qml");

// A new fixture object serves each test, so no stack or saved location carries over. The notifier
// starts with no sign-in state at all, and a test has to choose one first.
class RouterTest : public ::testing::Test {
protected:
    AppStateNotifier notifier;
    // Declared after the notifier it is built on, so it is created later and destroyed first.
    std::unique_ptr<AppRouter> router = std::make_unique<AppRouter>(notifier, rootRoute());

    void signIn(const QString& uid = QStringLiteral("user-1")) { notifier.update(SignInState::user(uid)); }
    void signOut() { notifier.update(SignInState::signedOut()); }
    // Lets the queued refresh after a sign-in change run.
    void settle() { QCoreApplication::processEvents(); }
    QString location() const { return router->currentLocation(); }
    RoutePageEntry* top() const { return router->top(); }
};

TEST(RouteTableTest, HoldsEveryRouteOnceWithOnlyTheEntryPagesOpen) {
    const QList<FFRoute> routes = routeTable();
    EXPECT_EQ(routes.size(), 101);
    // Sets swallow duplicates, so sizes equal to the number of routes prove that no name or path
    // occurs twice.
    QSet<QString> names, paths, open;
    for (const FFRoute& r : routes) {
        names.insert(r.name);
        paths.insert(r.path);
        if (!r.requireAuth) open.insert(r.name);
        EXPECT_TRUE(r.builder) << r.name.toStdString();
    }
    EXPECT_EQ(names.size(), 101);
    EXPECT_EQ(paths.size(), 101);
    // The full set is compared, so a route that loses its sign-in requirement by mistake fails
    // here by name.
    EXPECT_EQ(open, (QSet<QString>{"Welcome", "CreateAccount", "Login", "ForgotPassword", "UpdatePassword",
                                   "Introduction", "IntroductionTemplate2", "image", "WalletInvitation",
                                   "ChallengeInvitation", "ShareAchievementCard", "FeatureRequest",
                                   "FeatureRequestCompleted"}));
}

TEST_F(RouterTest, OnlyTheExactPathOfARouteMatches) {
    // Without a signed-in user the protected paths would end at the welcome page before matching
    // could be seen.
    signIn();
    settle();
    struct Case {
        const char* location;
        const char* routeName;  // nullptr: the error page
    };
    // Paths are compared as spelled in the table, unusual spellings included:
    // "/addTransactionManuall" opens a page and "/addTransactionManual" does not. Case counts too,
    // but a closing slash is ignored.
    const Case cases[] = {
        {"/addTransactionManuall", "AddTransactionManual"},
        {"/addTransactionManual", nullptr},
        {"/createDebtClerance", "CreateDebtClearance"},
        {"/createDebtClearance", nullptr},
        {"/onBoarding3-1", "OnBoarding3"},
        {"/dovra-island", "DovraIsland"},
        {"/Budget", nullptr},
        {"/budget/", "Budget"},
        {"/nowhere?x=1", nullptr},
    };
    for (const Case& c : cases) {
        router->go(QString::fromLatin1(c.location));
        SCOPED_TRACE(c.location);
        if (c.routeName) {
            EXPECT_EQ(top()->routeName(), QString::fromLatin1(c.routeName));
            EXPECT_FALSE(top()->isErrorPage());
            // A matched page is placed above the root page, which makes two entries.
            EXPECT_EQ(router->stack().size(), 2);
        } else {
            ASSERT_TRUE(top()->isErrorPage());
            // The error page keeps the whole requested location, query included.
            EXPECT_EQ(top()->errorRoute(), QString::fromLatin1(c.location));
            EXPECT_EQ(top()->componentUrl(), kNavBar);  // the root content
            EXPECT_FALSE(router->isInactiveRootPage(top()));
        }
    }
}

TEST_F(RouterTest, SignedOutProtectedLocationWaitsAtWelcomeAndReturnsOnceAfterSignIn) {
    signOut();
    settle();
    router->go(QStringLiteral("/budget"));
    EXPECT_EQ(location(), "/welcome");
    // The address shown is the welcome page, while the wanted one is held by the notifier until
    // sign-in.
    EXPECT_EQ(notifier.redirectLocation(), QStringLiteral("/budget"));

    // A second protected location does not replace the saved one.
    router->go(QStringLiteral("/category"));
    EXPECT_EQ(location(), "/welcome");
    EXPECT_EQ(notifier.redirectLocation(), QStringLiteral("/budget"));

    // The sign-in page navigates itself right after signing in: that does nothing while
    // a location is saved, and the router's refresh lands on the saved one.
    signIn();
    goNamedAuth(*router, QStringLiteral("HomePage"), true);
    // The sign-in change is known by now, but the refresh is still queued, so nothing has moved.
    EXPECT_EQ(location(), "/welcome");
    settle();
    EXPECT_EQ(location(), "/budget");
    // Landing on the saved location clears it; otherwise each later navigation would be sent back
    // there.
    EXPECT_FALSE(notifier.redirectLocation().has_value());

    router->go(QStringLiteral("/category"));
    EXPECT_EQ(location(), "/category");
}

TEST_F(RouterTest, SavedLocationKeepsItsQueryAndWinsTheNextResolutionOnce) {
    signOut();
    settle();
    router->go(QStringLiteral("/addTransactionChatMode?walletId=7&prefill=lunch%2012"));
    // The query is saved as written, with %20 still encoded, so the parameters decode later as
    // they would have at first.
    EXPECT_EQ(notifier.redirectLocation(), QStringLiteral("/addTransactionChatMode?walletId=7&prefill=lunch%2012"));
    // Sign in without a refresh (the page asked for none), then go anywhere.
    notifier.prepareAuthEvent();
    // prepareAuthEvent holds back the signal for this one change, and no refresh competes with the
    // go() that follows.
    signIn();
    router->go(QStringLiteral("/settings"));
    // The request for the settings page gives way to the saved location, which is used up by doing
    // so. The same request made again then succeeds.
    EXPECT_EQ(location(), "/addTransactionChatMode?walletId=7&prefill=lunch%2012");
    router->go(QStringLiteral("/settings"));
    EXPECT_EQ(location(), "/settings");
}

TEST_F(RouterTest, OpenRoutesOpenSignedOutAndRootFollowsSignInState) {
    signOut();
    settle();
    router->go(QStringLiteral("/walletInvitation?inviteId=abc"));
    EXPECT_EQ(top()->routeName(), "WalletInvitation");
    // An open route needs no return trip, so nothing is saved.
    EXPECT_FALSE(notifier.redirectLocation().has_value());

    router->go(QStringLiteral("/"));
    ASSERT_EQ(router->stack().size(), 1);
    RoutePageEntry* root = top();
    EXPECT_EQ(root->componentUrl(), "qrc:/qt/qml/Dovra/auth/welcome/WelcomeWidget.qml");
    // The spy sits on the existing entry: signing in swaps the content of the root page in place,
    // once, and does not put a new entry on the stack.
    QSignalSpy rebuilt(root, &RoutePageEntry::pageChanged);
    signIn();
    settle();
    EXPECT_EQ(rebuilt.count(), 1);
    EXPECT_EQ(root->componentUrl(), kNavBar);
    // The root shows the bar without naming a tab, unlike a tab route, which passes its own name.
    EXPECT_FALSE(root->pageProperties().contains("initialPage"));
}

TEST_F(RouterTest, SigningOutOnAProtectedPageSendsToWelcome) {
    signIn();
    settle();
    router->go(QStringLiteral("/debt"));
    signOut();
    // The refresh alone moves the user away, with no navigation call from the page.
    settle();
    EXPECT_EQ(location(), "/welcome");
}

TEST_F(RouterTest, TabRoutesShowTheBarUnlessGivenParameters) {
    signIn();
    settle();
    router->go(QStringLiteral("/settings"));
    EXPECT_EQ(top()->componentUrl(), kNavBar);
    // The tab is handed over as the name of the route.
    EXPECT_EQ(top()->pageProperties().value("initialPage"), "Settings");

    // The transition travels beside the parameters under its own key and is not counted as one, so
    // the bar is still shown.
    router->goNamed(QStringLiteral("HomePage"), {},
                    {{kTransitionInfoKey, QVariant::fromValue(TransitionInfo::custom(TransitionInfo::Type::BottomToTop, 250))}});
    EXPECT_EQ(top()->componentUrl(), kNavBar);
    EXPECT_EQ(top()->transitionType(), "bottomToTop");
    EXPECT_EQ(top()->transitionDuration(), 250);
    EXPECT_TRUE(top()->hasTransition());

    // Any query entry counts as a parameter, even a name the page does not know, and opens the
    // page without the bar.
    router->goNamed(QStringLiteral("HomePage"), AppRouter::Query{{"any", "1"}});
    EXPECT_NE(top()->componentUrl(), kNavBar);
    EXPECT_EQ(top()->componentUrl(), "qrc:/qt/qml/Dovra/app_pages/home/home_page/HomePageWidget.qml") << "the bare home page";
}

TEST_F(RouterTest, PushPopAndSafePop) {
    signIn();
    settle();
    EXPECT_EQ(router->stack().size(), 1);
    router->pushNamed(QStringLiteral("Budget"));
    router->pushNamed(QStringLiteral("CreateBudget"));
    EXPECT_EQ(router->stack().size(), 3);
    // A push without transition information gets no animation.
    EXPECT_EQ(top()->hasTransition(), false);
    // The root counts as inactive while other pages cover it and becomes active again once they
    // are popped.
    EXPECT_TRUE(router->isInactiveRootPage(router->stack().first()));
    safePop(*router);
    EXPECT_EQ(location(), "/budget");
    safePop(*router);
    EXPECT_EQ(location(), "/");
    EXPECT_FALSE(router->isInactiveRootPage(top()));

    // Alone on the stack: safePop goes to "/".
    router->go(QStringLiteral("/nowhere"));
    // An unknown location stands alone, with no root beneath it, so there is nothing to pop to.
    ASSERT_EQ(router->stack().size(), 1);
    safePop(*router);
    EXPECT_EQ(location(), "/");
    EXPECT_FALSE(top()->isErrorPage());
}

TEST_F(RouterTest, OutsideLinksCarryPlainValuesOnly) {
    signIn();
    settle();
    LogCapture log;
    EXPECT_TRUE(router->openOutsideLink(QStringLiteral("/addTransactionChatMode?walletId=7")));
    EXPECT_EQ(top()->routeName(), "AddTransactionChatMode");

    // Decoded, the parameter is {"id":5,"amount":12}, a whole row. The next link carries a record,
    // {"id":"1"}. Both are refused from outside, whatever their content.
    const QString rowLink = QStringLiteral("/editTransaction?transaction=%7B%22id%22%3A5%2C%22amount%22%3A12%7D");
    EXPECT_FALSE(router->openOutsideLink(rowLink));
    const QString recordLink = QStringLiteral("/addTransactionManuall?category=%7B%22id%22%3A%221%22%7D");
    EXPECT_FALSE(router->openOutsideLink(recordLink));
    EXPECT_EQ(top()->routeName(), "AddTransactionChatMode");  // nothing followed

    // Inside the app the same row travels as usual.
    router->go(rowLink);
    // The same text is accepted through go(), so the restriction belongs to openOutsideLink and
    // not to the route.
    EXPECT_EQ(top()->routeName(), "EditTransaction");

    // The router's own lines never carry a query.
    for (const QString& line : log.withPrefix(QStringLiteral("[router]")))
        EXPECT_FALSE(line.contains('?') || line.contains("amount") || line.contains("walletId")) << line.toStdString();
    // One line for each of the two refused links, and none for the accepted one.
    EXPECT_EQ(log.withPrefix(QStringLiteral("[deeplink] refused")).size(), 2);
}

TEST_F(RouterTest, PlaceholderPagesShowDecodedParametersAndDefaults) {
    signIn();
    settle();
    // A built page gets the given values and the defaults as one map: a number that does
    // not read as one takes its default, a text with no default is left out.
    const auto given = [&](const QString& location) {
        // Navigates first and then reads the new top page, so every call looks at a freshly built
        // page.
        router->go(location);
        return top()->pageProperties().value("parameters").toMap();
    };
    const QVariantMap capture = given(QStringLiteral("/notificationCaptureSetup?walletId=7"));
    EXPECT_EQ(capture["walletId"], 7);
    // An absent text is left out of the map altogether, so a page can tell it from an empty one.
    EXPECT_FALSE(capture.contains("walletName"));
    EXPECT_EQ(given(QStringLiteral("/notificationCaptureSetup?walletId=x"))["walletId"], 0);
    EXPECT_EQ(given(QStringLiteral("/notificationCaptureSetup"))["walletId"], 0);

    router->go(QStringLiteral("/createWallet2?selectedAccountName=A&selectedAccoutName=B&dueDate=x"));
    const QVariantMap wallet = top()->pageProperties().value("parameters").toMap();
    EXPECT_EQ(wallet["accountName"], "Main Account");
    EXPECT_EQ(wallet["walletType"], "cash");
    // The page takes the parameter spelled "selectedAccoutName". The other spelling is unknown to
    // it and dropped, as is a due date that does not read and has no default.
    EXPECT_EQ(wallet["selectedAccoutName"], "B");
    EXPECT_FALSE(wallet.contains("selectedAccountName"));
    EXPECT_FALSE(wallet.contains("dueDate"));
    // A row that does not read as one reaches its page empty (the page then shows it
    // cannot be shown).
    router->go(QStringLiteral("/challengeDetail?challenge=%5B1%5D"));
    EXPECT_EQ(top()->routeName(), "ChallengeDetail");
    // The value decodes to [1], an array and not an object. The page still opens, with an empty
    // map.
    EXPECT_TRUE(top()->pageProperties().value("challenge").toMap().isEmpty());
}

TEST(AppStateNotifierTest, NotifiesOnChangesOfUser) {
    AppStateNotifier notifier;
    // The counts are read straight after each update with no event loop between, so the signal has
    // to be sent within the call.
    QSignalSpy changed(&notifier, &AppStateNotifier::changed);
    EXPECT_TRUE(notifier.loading());
    notifier.update(SignInState::signedOut());
    notifier.update(SignInState::signedOut());  // no id: always a change
    EXPECT_EQ(changed.count(), 2);
    notifier.update(SignInState::user("a"));
    notifier.update(SignInState::user("a"));  // refreshed token of the same user
    EXPECT_EQ(changed.count(), 3);
    EXPECT_TRUE(notifier.loading());  // the splash is still wanted
    notifier.stopShowingSplashImage();
    EXPECT_FALSE(notifier.loading());
    // Ending the splash is announced as well, since it changes what loading() returns.
    EXPECT_EQ(changed.count(), 4);

    // Silences the next change only: "b" passes unannounced and "c" raises the count from 4 to 5.
    notifier.prepareAuthEvent();
    notifier.update(SignInState::user("b"));
    notifier.update(SignInState::user("c"));
    EXPECT_EQ(changed.count(), 5);  // only the second one

    // With a saved location prepareAuthEvent keeps the refresh.
    EXPECT_EQ(notifier.setRedirectLocationIfUnset("/budget"), "/budget");
    // The first saved location wins, and the call returns the one in force, not the one offered.
    EXPECT_EQ(notifier.setRedirectLocationIfUnset("/debt"), "/budget");
    notifier.prepareAuthEvent();
    notifier.update(SignInState::user("d"));
    // The count does rise for "d": a silent sign-in would leave the saved location waiting with no
    // refresh to open it.
    EXPECT_EQ(changed.count(), 6);
}

TEST(RouteLocationTest, ParsesAndWritesLocations) {
    EXPECT_EQ(RouteLocation::parse("").path, "/");
    EXPECT_EQ(RouteLocation::parse("?a=1").toString(), "/?a=1");
    // In a query "+" stands for a space and %26 for "&". Both q entries are kept in order, but the
    // lookup by name returns the last one.
    const RouteLocation parsed = RouteLocation::parse("/search?q=a+b%26c&q=last&flag");
    EXPECT_EQ(parsed.path, "/search");
    EXPECT_EQ(parsed.queryValue("q"), QStringLiteral("last"));
    EXPECT_EQ(parsed.query.first().second, "a b&c");
    EXPECT_EQ(parsed.queryValue("flag"), QString());
    // The missing slash is added. "&" has to be escaped or it would end the value, and a space is
    // written as %20, not "+".
    EXPECT_EQ(RouteLocation::of("budget", {{"note", "a&b c"}}).toString(), "/budget?note=a%26b%20c");
}

}  // namespace
