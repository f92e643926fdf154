#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include "kivo/nav/serialization_util.h"
#include "wallet_sharing_fixture.h"

// The wallet settings and details pages against dovra-backend: a page is opened by
// its route for a wallet's view row (as the signed-in user sees it) and shown with the
// presenter's dialogs over it.
class WalletPageTest : public WalletSharingTest {
protected:
    void TearDown() override {
        shown.reset();
        WalletSharingTest::TearDown();
    }

    QVariantMap viewRow(qint64 walletId) {
        const auto rows = runTask(repos().wallet().queryWalletViewAsMember(walletId, userId));
        return rows.isEmpty() ? QVariantMap() : rows.first().data().toVariantMap();
    }
    // Pushes the route for the wallet and shows the page; gives its state.
    template <typename State>
    State* openPage(const QString& route, qint64 walletId, const QString& pageName) {
        const WalletViewWithMembersRow row(QJsonObject::fromVariantMap(viewRow(walletId)));
        router->pushNamed(route, {{QStringLiteral("wallet"), *serializeParam(row, ParamType::SupabaseRow)}});
        RoutePageEntry* top = router->top();
        EXPECT_EQ(top->routeName(), route);
        shown = std::make_unique<QmlTestHelper>();
        EXPECT_TRUE(shown->load(QStringLiteral("qrc:/tests/support/qml/CategoryPageHarness.qml"),
                                {{"pageUrl", top->componentUrl()}, {"pageProperties", top->pageProperties()}}))
            << shown->errors().toStdString();
        QQuickItem* item = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (item = shown->findShown(pageName)) != nullptr; }));
        return item ? item->property("pageState").template value<State*>() : nullptr;
    }
    // Taps a shown item (popups' items included).
    void tap(const QString& name) {
        QQuickItem* item = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (item = shown->findShown(name)) != nullptr; })) << name.toStdString();
        shown->click(item);
    }
    void pageShot(const QString& name) {
        shown->settle(600);
        const QString path = testScreenshotPath(QStringLiteral("wallet_settings/") + name + QStringLiteral(".png"));
        ASSERT_TRUE(shown->saveScreenshot(path));
        std::printf("screenshot: %s\n", qPrintable(path));
    }
    // A wallet of Bob's that the signed-in user joins as a plain member.
    qint64 bobsWallet(const QString& name, const QString& code, const QString& symbol) {
        const qint64 id = http->insert("wallet", {{"name", name}, {"user_id", other.id}, {"currency_code", code},
                                                  {"currency_symbol", symbol}},
                                       other)
                              .value("id")
                              .toInteger();
        join(signedInUser(), id, inviteOf(id, other));
        return id;
    }
    QJsonObject membership(qint64 walletId, const QString& user) {
        const QJsonArray rows =
            backendRows("wallet_members?user_id=eq." + user + "&wallet_id=eq." + QString::number(walletId));
        return rows.isEmpty() ? QJsonObject() : rows.first().toObject();
    }
    QJsonObject walletOnBackend(qint64 walletId) {
        const QJsonArray rows = backendRows("wallet?id=eq." + QString::number(walletId));
        return rows.isEmpty() ? QJsonObject() : rows.first().toObject();
    }

    std::unique_ptr<QmlTestHelper> shown;
};
