#pragma once

#include <QJsonArray>
#include <cstdio>

#include "fixed_interfaces.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "list_page_fixture.h"
#include "platform_doubles.h"
#include "services/connectivity/connectivity_service.h"
#include "services/connectivity/internet_checker.h"

// A shared wallet against a real dovra-backend: the signed-in user's wallet "Main",
// a second user `other` who signs up over HTTP, the platform doubles, and network
// interfaces the test switches (the internet probe is the backend's health endpoint).
class WalletSharingTest : public ListPageTest {
protected:
    void SetUp() override {
        ListPageTest::SetUp();
        if (IsSkipped()) return;
        other = http->signUp(email("bob"), kPassword);
        http->insert("profile", {{"id", other.id}, {"name", "Bob"}}, other);
        runTask(FFLocalizations::initialize());
        setInterfaces(true);
    }
    void TearDown() override {
        sheet.reset();
        ConnectivityService::install(nullptr);
        LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
        ListPageTest::TearDown();
    }

    // A fresh service over interfaces that are up or down.
    void setInterfaces(bool up) {
        auto watcher = std::make_unique<FixedInterfaces>(kindsFor(up));
        interfaces = watcher.get();
        const QList<InternetProbe> probes{{QUrl(backend.baseUrl() + "/auth/v1/health"), true}};
        ConnectivityService::install(std::make_unique<ConnectivityService>(
            std::move(watcher), std::make_unique<HttpInternetChecker>(probes, 2000)));
        ASSERT_TRUE(waitUntil([up] { return ConnectivityService::instance().hasNetworkInterface() == up; }));
        // The first probe has answered before the test switches anything.
        if (up) runTask(ConnectivityService::instance().checkConnection());
        ASSERT_TRUE(waitUntil([up] { return ConnectivityService::instance().isConnected() == up; }, 10000));
        waitUntil([] { return false; }, 200);
    }
    // The interfaces of the installed service go up or down.
    void switchInterfaces(bool up) {
        interfaces->change(kindsFor(up));
        ASSERT_TRUE(waitUntil([up] { return ConnectivityService::instance().hasNetworkInterface() == up; }));
        ASSERT_TRUE(waitUntil([up] { return ConnectivityService::instance().isConnected() == up; }, 10000));
    }
    static InterfaceKinds kindsFor(bool up) {
        return up ? InterfaceKinds{InterfaceKind::Wifi} : InterfaceKinds{InterfaceKind::None};
    }

    // An open invitation of the wallet, made by its owner over HTTP.
    QString inviteOf(qint64 walletId, const TestUser& owner) {
        return http->insert("wallet_invites", {{"wallet_id", walletId}, {"user_id", owner.id}, {"is_active", true},
                                               {"wallet_name", "Main"}, {"user_name", "Ann"}},
                            owner)
            .value("id")
            .toString();
    }
    // Joins over HTTP as the invitation page does: the invitation read by its id, then
    // the membership.
    void join(const TestUser& user, qint64 walletId, const QString& inviteId) {
        http->get("/rest/v1/wallet_invites?id=eq." + inviteId, user.token);
        const HttpResult joined = http->post(
            "/rest/v1/wallet_members", {{"wallet_id", walletId}, {"user_id", user.id}, {"role", "Member"}}, user.token);
        ASSERT_EQ(joined.status, 201) << joined.body.constData();
    }
    TestUser signedInUser() const { return {userId, client->currentSession()->accessToken}; }

    // Makes the sheet from its URL in a window with the presenter and opens it.
    QObject* openSheet(const QString& url, const QVariantMap& properties) {
        sheet = std::make_unique<QmlTestHelper>();
        EXPECT_TRUE(sheet->load("qrc:/tests/support/qml/PopupHarness.qml")) << sheet->errors().toStdString();
        QVariant made;
        QMetaObject::invokeMethod(sheet->window(), "make", Q_RETURN_ARG(QVariant, made), Q_ARG(QVariant, url),
                                  Q_ARG(QVariant, properties));
        QObject* popup = made.value<QObject*>();
        EXPECT_TRUE(popup) << "the sheet was not made";
        if (popup) QMetaObject::invokeMethod(popup, "open");
        sheet->settle(400);
        return popup;
    }
    template <typename State>
    State* stateOf(QObject* popup, const char* property = "sheetState") {
        return popup ? popup->property(property).template value<State*>() : nullptr;
    }
    void shot(const QString& name) {
        sheet->settle(500);
        const QString path = testScreenshotPath(QStringLiteral("wallet_sharing/") +
                                                LocalizationsScope::instance().languageCode() + u'/' + name +
                                                QStringLiteral(".png"));
        ASSERT_TRUE(sheet->saveScreenshot(path));
        std::printf("screenshot: %s\n", qPrintable(path));
    }
    QString toast() const { return AppPresenter::instance().toastMessage(); }

    QJsonArray walletsNamed(const QString& name) {
        return backendRows("wallet?name=eq." + QUrl::toPercentEncoding(name) + "&order=id");
    }
    // The titles of the wallet's categories of the type, oldest first.
    QStringList categoryTitles(qint64 walletId, const QString& type) {
        QStringList titles;
        for (const QJsonValue& c : backendRows("category?wallet_id=eq." + QString::number(walletId) + "&type=eq." + type +
                                               "&order=id"))
            titles << c.toObject().value("title").toString();
        return titles;
    }

    PlatformDoubles doubles;
    FixedInterfaces* interfaces = nullptr;
    TestUser other;
    std::unique_ptr<QmlTestHelper> sheet;
};
