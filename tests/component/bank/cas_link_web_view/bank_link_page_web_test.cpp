/*
 * Walks through linking a bank with a real page in a real web view: the backend creates the link,
 * the page opens on it, and the test either presses Continue in the bank's page or closes the
 * view. The page's answer arrives through a coroutine that writes into variables owned by the
 * test, so each test waits for it to finish before returning. A token from Continue is then
 * carried through exchange, confirmation and the import of the history.
 */
#include <QQuickItem>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "backend_http.h"
#include "component/bank/cas_link_web_view/bank_link_page.h"
#include "demo_backend_fixture.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/theme/kivo_theme.h"
#include "platform/web_view/web_view_controller.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"
#include "services/bank_sync/bank_sync_service.h"

// The bank link page with the real web view, offscreen, over dovra-backend's test bank
// on the loopback: its Continue redirects to the app's callback, which is caught and
// never loaded (the test program resolves no host but 127.0.0.1 anyway).
class BankLinkPageWebTest : public DemoBackendTest {
protected:
    void SetUp() override {
        // The callback address has to be in the environment before the base set-up runs. It is
        // removed straight after, so that fixtures set up later in the same process do not inherit
        // it.
        qputenv("DOVRA_BACKEND_BANK_CALLBACK", "https://app.test/cas_callback");
        DemoBackendTest::SetUp();
        qunsetenv("DOVRA_BACKEND_BANK_CALLBACK");
        // A fatal failure in the base set-up only returns from that function; without this check
        // the lines below would go on with a backend or client that may not be there.
        if (HasFatalFailure()) return;
        runTask(FFLocalizations::initialize());
        BuildSettings settings = BuildSettings::instance();
        // The same host as in the callback address above. The two must agree, or the page would
        // not recognise the redirect as its own callback.
        settings.webHost = QStringLiteral("app.test");
        BuildSettings::install(settings);
        http = std::make_unique<BackendHttp>(backend);
        const QString token = client->accessToken().value_or(QString());
        // Takes the user's wallet with the lowest id, which the link is then created for.
        wallet = http->get("/rest/v1/wallet?user_id=eq." + userId + "&order=id.asc", token).array().first()["id"].toInteger();
        AppPresenter::install(new AppPresenter(nullptr));
        ASSERT_TRUE(qml.load(QStringLiteral("qrc:/tests/support/qml/PresenterHarness.qml"))) << qml.errors().toStdString();
    }
    void TearDown() override {
        AppPresenter::install(nullptr);
        // The Vietnamese and dark test changes these process-wide settings, so they are put back
        // for whichever test runs next.
        LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
        KivoTheme::instance().setMode(KivoTheme::ThemeMode::Light);
        DemoBackendTest::TearDown();
    }

    // Opens the page for a fresh link and waits until the bank's page has loaded.
    void openLinkPage(std::optional<QString>& result, bool& done) {
        // The state returned with the link is kept, because the exchange after the callback needs
        // it together with the token. The asserts in this helper leave only the helper, not the
        // test that called it.
        const BankLinkStart start = runTask(BankSyncService::createLink(wallet));
        ASSERT_TRUE(start.linkUrl);
        state = start.state;
        // Holding the task in a member keeps the wait for the page's answer going after this
        // helper returns.
        opened = settle(openBankLinkPage(QUrl(*start.linkUrl), start.state), result, done);
        ASSERT_TRUE(waitUntil([&] { return qml.findShown("casLinkWebView") != nullptr; }, 10000));
        QObject* view = qml.findShown("casLinkWebView");
        // Records the pages started from here on, so a test can prove that the callback never
        // began to load. The view is the context object, so the connection ends with it.
        QObject::connect(controllerOf(view), &WebViewController::pageStarted, view,
                         [this](const QUrl& address) { startedPages.push_back(address); });
        // Both signs are required before a script runs or a picture is taken: full progress and no
        // load still going on.
        ASSERT_TRUE(waitUntil([&] { return view->property("loadProgress").toInt() == 100 && !view->property("loading").toBool(); },
                              30000));
    }
    // The page task is taken by value, so it lives in the coroutine's own frame. The other two are
    // references: the caller's variables must stay alive until done turns true.
    static QCoro::Task<void> settle(QCoro::Task<std::optional<QString>> page, std::optional<QString>& result, bool& done) {
        result = co_await std::move(page);
        done = true;
    }
    static WebViewController* controllerOf(QObject* view) { return view->property("controller").value<WebViewController*>(); }
    // Runs a script in the bank's page through the view.
    QVariant inPage(const QString& script) {
        // A script that gives no value comes back as an invalid QVariant, so a failed read
        // compares as an empty text instead of crashing the test.
        return runTask(controllerOf(qml.findShown("casLinkWebView"))->evaluate(script)).value_or(QVariant());
    }
    void shot(const QString& name) {
        qml.settle(500);
        const QString path = testScreenshotPath(QStringLiteral("bank_link/") + name + QStringLiteral(".png"));
        ASSERT_TRUE(qml.saveScreenshot(path));
        std::printf("screenshot: %s\n", qPrintable(path));
    }

    std::unique_ptr<BackendHttp> http;
    QmlTestHelper qml;
    qint64 wallet = 0;
    QString state;
    std::vector<QUrl> startedPages;
    QCoro::Task<void> opened;
};

TEST_F(BankLinkPageWebTest, ContinueOnTheBanksPageEndsThePageWithTheTokenThatExchangesForTheAccounts) {
    std::optional<QString> result;
    bool done = false;
    openLinkPage(result, done);
    EXPECT_EQ(inPage("document.getElementById('bank').textContent").toString(), "Demo Bank");
    EXPECT_EQ(qml.findShown("bankLinkTitle")->property("text").toString(), "Connect your bank");
    shot("link_page_en");

    // The click is put off with a zero timeout, so the script returns before the page starts to
    // navigate away. A direct click could end the page while the test still waits for the script's
    // answer.
    inPage("setTimeout(() => document.getElementById('continue').click(), 0)");
    ASSERT_TRUE(waitUntil([&] { return done; }, 20000));
    ASSERT_TRUE(result);
    ASSERT_FALSE(result->isEmpty());
    for (const QUrl& page : startedPages) EXPECT_NE(page.host(), "app.test") << "the callback was loaded";
    // Two states are used in turn: the link's own state pays for the exchange, and the state that
    // the exchange returns goes into the confirmation.
    const BankLinkAccounts accounts = runTask(BankSyncService::exchange(*result, state));
    ASSERT_EQ(accounts.accounts.size(), 2);
    const std::optional<qint64> connection = runTask(BankSyncService::confirm(accounts.accounts[0], true, accounts.state));
    ASSERT_TRUE(connection);
    std::vector<int> progress;
    // Runs the import to its end; the callback must have reported a running total at least once.
    runTask(BankSyncService::runBackfill(*connection, [&](int total) { progress.push_back(total); }));
    EXPECT_FALSE(progress.empty());
}

TEST_F(BankLinkPageWebTest, EveryWayOfClosingThePageGivesNoResult) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"the close button", [&] { qml.click(QStringLiteral("bankLinkClose")); }},
        {"Escape", [&] { qml.pressKey(Qt::Key_Escape); }},
        {"the back key", [&] { qml.pressKey(Qt::Key_Back); }},
        // Over the bank's page, which would otherwise take it as a step back in its history.
        {"the mouse's back button", [&] { QTest::mouseClick(qml.window(), Qt::BackButton, Qt::NoModifier, QPoint(195, 400)); }},
    };
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        // Starts with a value on purpose. If the page never wrote its answer, "unset" would remain
        // and fail the check below; an empty start would pass unnoticed.
        std::optional<QString> result = QStringLiteral("unset");
        bool done = false;
        openLinkPage(result, done);
        close();
        ASSERT_TRUE(waitUntil([&] { return done; }, 10000));
        EXPECT_FALSE(result);
    }
}

TEST_F(BankLinkPageWebTest, ThePageInVietnameseAndDark) {
    // Language and theme are set before the page opens, so it is built with them from the start.
    LocalizationsScope::instance().setAppLanguage(QStringLiteral("vi"));
    KivoTheme::instance().setMode(KivoTheme::ThemeMode::Dark);
    std::optional<QString> result;
    bool done = false;
    openLinkPage(result, done);
    EXPECT_EQ(qml.findShown("bankLinkTitle")->property("text").toString(), QString::fromUtf8("Kết nối ngân hàng của bạn"));
    shot("link_page_vi_dark");
    qml.click(QStringLiteral("bankLinkClose"));
    // The coroutine still writes to result and done, which are locals here, so the test may not
    // return before it has finished.
    ASSERT_TRUE(waitUntil([&] { return done; }, 10000));
}
