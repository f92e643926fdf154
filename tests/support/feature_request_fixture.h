/*
 * Drives the feature request pages through the app's QML and checks them from two sides: helpers
 * over the page state read what the cards show, and HTTP helpers read what the backend holds.
 * SetUp feeds the sign-in state to the notifier, makes the router from it and loads the window
 * over that router; TearDown takes these apart in reverse. Tests open the page first and hand the
 * returned state to the card helpers.
 */
#pragma once

#include <QJsonArray>
#include <QUrlQuery>
#include <memory>

#include "app_pages/settings/feature_request/feature_request_widget_state.h"
#include "app_state.h"
#include "backend_http.h"
#include "demo_backend_fixture.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/theme/kivo_theme.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"
#include "startup/route_table.h"
#include "switchable_connectivity.h"

// The app's window over the real router on the money tools tab, against dovra-backend
// with its demo catalogue of feature requests and the demo user signed in; the
// connection is the test's to switch, faults go through the admin endpoint.
class FeatureRequestTest : public DemoBackendTest {
protected:
    void SetUp() override {
        DemoBackendTest::SetUp();
        // A failed assertion in the base SetUp returns only from that function, so without this
        // check the lines below would run with no signed-in client.
        if (IsSkipped() || HasFatalFailure()) return;
        http = std::make_unique<BackendHttp>(backend);
        runTask(FFLocalizations::initialize());
        AppPresenter::install(nullptr);
        connection = std::make_unique<SwitchableConnectivity>(true);
        ASSERT_TRUE(waitUntil([&] { return connection->matches(true); }));
        notifier.update(SignInState::user(userId));
        notifier.stopShowingSplashImage();
        router = createRouter(notifier);
        appNavigatorKey().attach(router.get());
        router->goNamed(QStringLiteral("MoneyTools"));
        ui = std::make_unique<QmlTestHelper>();
        ASSERT_TRUE(ui->load(QStringLiteral("qrc:/qt/qml/Dovra/MyApp.qml"), {{"router", QVariant::fromValue(router.get())}}))
            << ui->errors().toStdString();
        ui->settle(500);
    }
    // GoogleTest runs this after a failed SetUp too, so the pointers reset here may still be null.
    // Theme and language are process-wide and would carry a test's change into the next one.
    void TearDown() override {
        KivoTheme::instance().setMode(KivoTheme::Light);
        LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
        // The window holds a plain pointer to the router and the navigator key is attached to it,
        // so both let go before the router is destroyed.
        ui.reset();
        appNavigatorKey().detach();
        router.reset();
        connection.reset();
        ConnectivityService::install(nullptr);
        AppPresenter::install(nullptr);
        DemoBackendTest::TearDown();
    }

    // Pushes the voting page and waits until its list and the user's votes show.
    FeatureRequestWidgetState* openVotingPage() {
        // Returns null, with the expectations failed, when the page never shows; a list that
        // doesn't settle in time fails the test but still returns the state.
        router->pushNamed(QStringLiteral("FeatureRequest"));
        QQuickItem* view = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (view = ui->findShown("featureRequestPage")) != nullptr; }, 5000));
        auto* state = view ? view->property("pageState").value<FeatureRequestWidgetState*>() : nullptr;
        EXPECT_TRUE(state && waitUntil([&] { return listSettled(state); }, 10000));
        ui->settle(400);  // the page's entrance
        return state;
    }
    // Signed out on the welcome page, where a signed-out user can still open the pages.
    void signOut() {
        runTask(client->signOut());
        notifier.update(SignInState::signedOut());
        router->goNamed(QStringLiteral("Welcome"));
        ui->settle(300);
    }
    // Settled means the list is shown and no card has an unknown vote or one in flight. A shown
    // list without cards counts as settled.
    static bool listSettled(FeatureRequestWidgetState* state) {
        if (state->listStage() != FeatureRequestWidgetState::ListStage::Shown) return false;
        for (const QVariant& card : state->cards()) {
            const QVariantMap c = card.toMap();
            if (!c.value("voteKnown").toBool() || c.value("voting").toBool()) return false;
        }
        return true;
    }
    static QVariantMap cardOf(FeatureRequestWidgetState* state, qint64 featureId) {
        for (const QVariant& card : state->cards()) {
            if (card.toMap().value("featureId").toLongLong() == featureId) return card.toMap();
        }
        // An empty map stands for a request that has no card.
        return {};
    }
    static QList<qint64> shownOrder(FeatureRequestWidgetState* state) {
        QList<qint64> ids;
        for (const QVariant& card : state->cards()) ids.append(card.toMap().value("featureId").toLongLong());
        return ids;
    }

    // The demo catalogue's request of that English title.
    qint64 requestId(const QString& title) {
        // The title is percent-encoded for the query: "Dark mode" is sent as eq.Dark%20mode.
        QUrlQuery query;
        query.addQueryItem("title", "eq." + title);
        const QJsonArray rows = http->get("/rest/v1/feature_request?" + query.toString(QUrl::FullyEncoded)).array();
        EXPECT_EQ(rows.size(), 1) << title.toStdString();
        // No match gives 0 and several give the first row's id, both after the expectation above
        // has failed.
        return rows.isEmpty() ? 0 : rows.first().toObject().value("id").toInteger();
    }
    // Gives -1 when there is no such row or no whole number in it, which keeps that apart from a
    // request with 0 votes.
    qint64 votesOf(qint64 featureId) {
        return http->get(QStringLiteral("/rest/v1/feature_request?id=eq.%1").arg(featureId))
            .array()
            .first()
            .toObject()
            .value("votes")
            .toInteger(-1);
    }
    // Needs a signed-in client, since the token is read from its current session at each call;
    // take the user before signOut if it is needed afterwards.
    TestUser demoUser() const { return {userId, client->currentSession()->accessToken, {}}; }
    // The user's vote rows for the request, as the backend holds them.
    qsizetype voteRows(qint64 featureId, const TestUser& user) {
        return http->get(QStringLiteral("/rest/v1/users_feature_request?feature_id=eq.%1").arg(featureId), user.token)
            .array()
            .size();
    }
    // The next `times` requests of the method to the path answer `status`.
    void fault(const QString& path, const QString& method, int status, int times = 1, int delayMs = 0) {
        QJsonObject body{{"path", path}, {"method", method}, {"status", status}, {"times", times}};
        if (delayMs > 0) body.insert("delay_ms", delayMs);
        const HttpResult r = http->admin("POST", "/admin/v1/faults", body, kAdminToken);
        // Integer division accepts the whole 2xx range: 200 and 204 both give 2, 404 gives 4. A
        // failure here returns from this helper only, and the test goes on.
        ASSERT_EQ(r.status / 100, 2) << r.body.constData();
    }
    void screenshot(const QString& name) {
        ui->settle(300);
        EXPECT_TRUE(ui->saveScreenshot(testScreenshotPath(QStringLiteral("feature_request/") + name + ".png")));
    }
    QString toast() const { return AppPresenter::instance().toastMessage(); }

    std::unique_ptr<BackendHttp> http;
    std::unique_ptr<SwitchableConnectivity> connection;
    AppStateNotifier notifier;
    std::unique_ptr<AppRouter> router;
    std::unique_ptr<QmlTestHelper> ui;
};
