#include <QJsonArray>
#include <QQuickItem>
#include <gtest/gtest.h>

#include "app_state.h"
#include "backend/supabase/database/tables/wallet.h"
#include "backend_http.h"
#include "cut_at_window_edge.h"
#include "demo_backend_fixture.h"
#include "event_loop.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/presenter/dialog_request.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"
#include "services/connectivity/connectivity_service.h"
#include "startup/route_table.h"
#include "switchable_connectivity.h"

namespace {

// Of the ten languages, French gives the widest texts: summed over the catalogue in the
// app's face it runs about a fifth wider than English, with more texts over a third
// wider than in any other language.
const QString kWidestLanguage = QStringLiteral("fr");
// Pages that show a web view, which only dovra_web_tests can run.
const QStringList kWebViewPages = {"DovraIsland"};
const QStringList kTabs = {"navTab_HomePage", "navTab_Transaction", "navTab_MoneyTools", "navTab_Settings"};

// The app's window at the phone's width over the demo user's data (wallets, budgets,
// goals, a challenge, transactions), in the widest language.
class PageWidthTest : public DemoBackendTest {
protected:
    void SetUp() override {
        DemoBackendTest::SetUp();
        if (HasFatalFailure()) return;
        runTask(FFLocalizations::initialize());
        connection = std::make_unique<SwitchableConnectivity>(true);
        ASSERT_TRUE(waitUntil([&] { return connection->matches(true); }));
        const WalletRow wallet = runTask(WalletTable().queryRows([](PostgrestQuery q) { return q.order("id", true); })).first();
        CurrentWalletStruct current;
        current.id = wallet.id();
        current.name = wallet.name().value_or(QString());
        current.currency = CurrentWalletStruct::defaultCurrency();
        FFAppState::instance().setCurrentWallet(current);
        FFAppState::instance().setCurrentWalletIdList({wallet.id()});
        // The reminder question would stand over the pages.
        FFAppState::instance().setAskedNotification(true);
        LocalizationsScope::instance().setAppLanguage(kWidestLanguage);
        notifier.update(SignInState::user(userId));
        notifier.stopShowingSplashImage();
        router = std::make_unique<AppRouter>(notifier, rootRoute());
        ASSERT_TRUE(ui.load("qrc:/qt/qml/Dovra/MyApp.qml", {{"router", QVariant::fromValue(router.get())}}))
            << ui.errors().toStdString();
        ui.settle(800);
    }
    // Six members more in the demo user's challenge, their names longer than a badge
    // shows, so that its card holds more badges than one line takes.
    void crowdTheChallenge() {
        BackendHttp http(backend);
        const QString token = client->currentSession()->accessToken;
        const QJsonArray challenges = http.get(QStringLiteral("/rest/v1/challenge?select=id"), token).array();
        ASSERT_FALSE(challenges.isEmpty());
        const QString id = challenges.first().toObject().value("id").toString();
        for (const char* name : {"Maximiliane", "Bartholomew", "Wilhelmina", "Konstantin", "Evangeline", "Montgomery"}) {
            const TestUser member = http.signUp(QStringLiteral("%1@example.com").arg(QString::fromLatin1(name).toLower()));
            http.insert("profile", {{"id", member.id}, {"name", name}}, member);
            const HttpResult joined = http.post("/rest/v1/rpc/join_challenge", {{"p_challenge_id", id}}, member.token);
            EXPECT_EQ(joined.status, 200) << joined.body.constData();
        }
    }
    void TearDown() override {
        LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
        appNavigatorKey().detach();
        connection.reset();
        ConnectivityService::install(nullptr);
        DemoBackendTest::TearDown();
    }
    QQuickItem* topPage() const {
        return ui.findShown("routePage_" + router->top()->routeName());
    }
    // What the page shows cut at the edge, its picture kept to be looked at. A piece
    // still coming in (scaled up or sliding) is looked at again once it has settled.
    QStringList cutOn(QQuickItem* shown, const QString& name) {
        QStringList cut = itemsCutAtWindowEdge(shown, ui.window()->width());
        for (int look = 0; look < 4 && !cut.isEmpty(); ++look) {
            ui.settle(500);
            cut = itemsCutAtWindowEdge(shown, ui.window()->width());
        }
        ui.saveScreenshot(testScreenshotPath(QStringLiteral("page_width/%1.png").arg(name)));
        return cut;
    }

    std::unique_ptr<SwitchableConnectivity> connection;
    AppStateNotifier notifier;
    std::unique_ptr<AppRouter> router;
    QmlTestHelper ui;
};

// The walk waits for each page to settle, so it is split into shards that run side
// by side: the tabs and every sixth route in each.
constexpr int kShards = 6;

class PageWidthShardTest : public PageWidthTest, public ::testing::WithParamInterface<int> {};

TEST_P(PageWidthShardTest, NoPageReachesPastThePhonesWidthInTheWidestLanguage) {
    const int shard = GetParam();
    ASSERT_EQ(ui.window()->width(), 390);
    crowdTheChallenge();
    if (shard == 0) {
        for (const QString& tab : kTabs) {
            SCOPED_TRACE(tab.toStdString());
            ui.click(ui.findShown(tab));
            ui.settle(1200);
            QQuickItem* bar = ui.find("navBarPage");
            ASSERT_NE(bar, nullptr);
            const QStringList cut = cutOn(bar, tab);
            EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("; ")).toStdString();
        }
    }
    int index = -1;
    int checked = 0;
    for (const FFRoute& route : routeTable()) {
        if (kWebViewPages.contains(route.name)) continue;
        if (++index % kShards != shard) continue;
        SCOPED_TRACE(route.name.toStdString());
        router->pushNamed(route.name);
        ui.settle(1200);
        QQuickItem* shown = topPage();
        ASSERT_NE(shown, nullptr) << "the page is on top";
        const QStringList cut = cutOn(shown, route.name);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("; ")).toStdString();
        router->go(QStringLiteral("/"));
        ui.settle(150);
        // A page opened without its row says so in a dialog, which goes with the page.
        while (DialogRequest* dialog = AppPresenter::instance().currentDialog()) {
            dialog->dismiss();
            ui.settle(300);
        }
        router->go(QStringLiteral("/"));
        ui.settle(150);
        ++checked;
    }
    EXPECT_GE(checked, 80 / kShards);
}

INSTANTIATE_TEST_SUITE_P(Shards, PageWidthShardTest, ::testing::Range(0, kShards));

}  // namespace
