/*
 * Tests how ConnectivityService decides between online and offline, and what the stream,
 * ensureOnline, the page mixin and the QML banner make of it. Loopback servers stand in for the
 * probed endpoints, and a scripted watcher reports interface changes on demand. Each test but the
 * probe rules installs its own service as the shared instance, and TearDown takes it away again.
 * Probes end asynchronously, so the tests wait for their outcome, while the loss of the interface
 * is checked at once.
 */
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include "event_loop.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/presenter/app_presenter.h"
#include "qml_test_helper.h"
#include "services/connectivity/connectivity_mixin.h"
#include "services/connectivity/connectivity_service.h"

namespace {

// A loopback HTTP server that answers every request with one status line.
class StatusServer {
public:
    explicit StatusServer(int status) : status_(status) {
        // No port is given, so the system picks a free one and url() reads it back; several
        // servers can run side by side.
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // The request is read and ignored. The reply goes out on the first bytes,
                    // whatever was asked.
                    socket->readAll();
                    socket->write(QByteArrayLiteral("HTTP/1.1 ") + QByteArray::number(status_) +
                                  QByteArrayLiteral(" X\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"));
                    // Qt sends the bytes still waiting to be written before it closes, so the
                    // reply is not cut off.
                    socket->disconnectFromHost();
                });
                // The server would otherwise keep each finished socket as its child until it is
                // destroyed itself.
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/probe").arg(server_.serverPort())); }

private:
    int status_;
    QTcpServer server_;
};

// Borrows a free port from the system and closes it again, so that a probe there meets a refused
// connection rather than a time-out.
QUrl closedPortUrl() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port));
}

// Interface changes cannot be made on this machine, so the watcher is scripted.
class ScriptedWatcher : public NetworkInterfaceWatcher {
public:
    explicit ScriptedWatcher(InterfaceKinds kinds) : kinds_(std::move(kinds)) {}
    QCoro::Task<InterfaceKinds> currentKinds() override { co_return kinds_; }
    Stream<InterfaceKinds> changes() const override { return changes_.stream(); }
    void report(InterfaceKinds kinds) {
        // Stored before the event goes out, so a listener that asks for currentKinds() in response
        // gets the new value.
        kinds_ = kinds;
        changes_.add(kinds);
    }

private:
    InterfaceKinds kinds_;
    StreamController<InterfaceKinds> changes_;
};

// Both pointers only borrow: the installed service owns the watcher, and the next install leaves
// them dangling. A test that installs again must take the new Harness.
struct Harness {
    ScriptedWatcher* watcher = nullptr;
    ConnectivityService* service = nullptr;
};

Harness installService(QList<InternetProbe> probes, InterfaceKinds kinds = {InterfaceKind::Wifi}) {
    auto watcher = std::make_unique<ScriptedWatcher>(kinds);
    // The raw pointer has to be taken before the watcher is moved into the service.
    Harness h{watcher.get(), nullptr};
    ConnectivityService::install(std::make_unique<ConnectivityService>(
        std::move(watcher), std::make_unique<HttpInternetChecker>(std::move(probes), 2000)));
    h.service = &ConnectivityService::instance();
    return h;
}

}  // namespace

class ConnectivityServiceTest : public ::testing::Test {
protected:
    void SetUp() override { AppPresenter::install(new AppPresenter(nullptr)); }
    void TearDown() override {
        ConnectivityService::install(nullptr);
        AppPresenter::install(nullptr);
    }
};

TEST_F(ConnectivityServiceTest, ProbeRules) {
    StatusServer ok(200), teapot(418);
    struct Case { const char* name; QList<InternetProbe> probes; bool reachable; };
    // The flag beside each URL says whether any answer counts. A 418 passes with it and fails
    // without it, while a refused connection fails either way. One success is enough, and an empty
    // list is never reachable.
    const QList<Case> cases{
        {"health endpoint: any answer counts", {{teapot.url(), true}}, true},
        {"other endpoint: only 200 counts", {{teapot.url(), false}}, false},
        {"one success among failures", {{closedPortUrl(), true}, {ok.url(), false}}, true},
        {"all fail", {{closedPortUrl(), true}, {closedPortUrl(), false}}, false},
        {"no probes", {}, false},
    };
    for (const Case& c : cases) {
        HttpInternetChecker checker(c.probes, 2000);
        EXPECT_EQ(runTask(checker.hasInternetAccess()), c.reachable) << c.name;
    }
}

TEST_F(ConnectivityServiceTest, ProbesFailingTurnsOfflineOnceAndComingBackClearsTheBannerFlag) {
    StatusServer health(200);
    Harness h = installService({{closedPortUrl(), true}});
    QList<bool> emitted;
    auto subscription = h.service->connectionStream().listen([&](const bool& v) { emitted << v; });
    EXPECT_TRUE(h.service->isConnected()) << "online until the first check ends";
    ASSERT_TRUE(waitUntil([&] { return !h.service->isConnected(); }));
    // Failed probes do not touch this flag: the device has a network, only nothing answers behind
    // it.
    EXPECT_TRUE(h.service->hasNetworkInterface());
    // A second failed check changes nothing, so the list below still holds a single false.
    EXPECT_FALSE(runTask(h.service->checkConnection()));
    EXPECT_EQ(emitted, QList<bool>{false}) << "only changes are emitted";

    h.service->setOfflineBannerDismissed(true);
    ConnectivityService::install(nullptr);
    // The probes are fixed when a service is built, so coming back online is tried on a new one
    // whose endpoint answers.
    h = installService({{health.url(), true}});
    h.service->setOfflineBannerDismissed(true);
    ASSERT_FALSE(runTask(h.service->checkConnection()) == false);
    h.watcher->report({InterfaceKind::None});
    EXPECT_FALSE(h.service->isConnected()) << "no interface: offline at once, without probing";
    EXPECT_FALSE(h.service->hasNetworkInterface());
    h.watcher->report({InterfaceKind::Wifi});
    // An interface alone is not enough to be online again; a probe has to succeed first, hence the
    // wait.
    ASSERT_TRUE(waitUntil([&] { return h.service->isConnected(); }));
    // Coming back clears the flag, so that the next outage shows the banner again.
    EXPECT_FALSE(h.service->offlineBannerDismissed());
}

TEST_F(ConnectivityServiceTest, EnsureOnlineShowsTheOfflineMessageWithoutAnInterface) {
    StatusServer health(200);
    Harness h = installService({{health.url(), true}}, {InterfaceKind::None});
    // The service learns its starting interfaces asynchronously, and ensureOnline would be asked
    // too early without this wait.
    ASSERT_TRUE(waitUntil([&] { return !h.service->hasNetworkInterface(); }));
    EXPECT_FALSE(ensureOnline());
    EXPECT_EQ(AppPresenter::instance().toastMessage(),
              QStringLiteral("You're offline. Some features aren't available right now."));
    h.watcher->report({InterfaceKind::Ethernet});
    // Nothing waits for a probe between the report and this call, so ensureOnline has to pass as
    // soon as an interface is back.
    EXPECT_TRUE(ensureOnline());
}

TEST_F(ConnectivityServiceTest, MixinRebuildsOnChangesOnlyWhileThePageLives) {
    StatusServer health(200);
    Harness h = installService({{health.url(), true}});
    h.watcher->report({InterfaceKind::None});
    ASSERT_FALSE(h.service->isConnected());
    // Declared outside the block, so that it can still be read after the page is gone.
    int rebuilds = 0;
    {
        ConnectivityMixin page;
        page.initConnectivityListener([&] { ++rebuilds; });
        EXPECT_FALSE(page.lastKnownConnected) << "a page that starts offline is first built offline";
        h.watcher->report({InterfaceKind::Wifi});
        ASSERT_TRUE(waitUntil([&] { return page.lastKnownConnected; }));
        EXPECT_EQ(rebuilds, 1);
        // The listener refers to the page, so it is removed while the page still exists. The
        // report after the block must then leave the count at one.
        page.disposeConnectivityListener();
    }
    h.watcher->report({InterfaceKind::None});
    EXPECT_EQ(rebuilds, 1);
}

TEST_F(ConnectivityServiceTest, OfflineBannerShowsTheMessageInTheCurrentLanguageAndStaysDismissed) {
    Harness h = installService({{closedPortUrl(), true}});
    // The service has to be offline before the banner is loaded, because the text is expected to
    // be visible straight away.
    ASSERT_TRUE(waitUntil([&] { return !h.service->isConnected(); }));
    QmlTestHelper qml;
    ASSERT_TRUE(qml.load(QStringLiteral("qrc:/tests/support/qml/OfflineBannerHarness.qml"))) << qml.errors().toStdString();
    QQuickItem* text = qml.find(QStringLiteral("checkInternetText"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isVisible());
    const QString english = QStringLiteral("You're offline. Some features aren't available right now.");
    EXPECT_EQ(text->property("text").toString(), english);

    // The page is not loaded again: the text that is already shown has to follow the language.
    LocalizationsScope::instance().setAppLanguage(QStringLiteral("ja"));
    EXPECT_EQ(text->property("text").toString(),
              FFLocalizations(FFLocalizations::createLocale(QStringLiteral("ja"))).getText("er4f237b"));
    // Also puts the shared language setting back for the tests that run after this one.
    LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
    EXPECT_EQ(text->property("text").toString(), english);

    // The click is recorded in the service, not just in the banner, and hides the banner although
    // the service is still offline.
    qml.click(QStringLiteral("checkInternetClose"));
    EXPECT_TRUE(h.service->offlineBannerDismissed());
    EXPECT_FALSE(qml.find(QStringLiteral("checkInternetWidget"))->isVisible());
}
