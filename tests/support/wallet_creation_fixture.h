#pragma once

#include <QQuickItem>
#include <cstdio>

#include "app_pages/wallet/create_wallet1/create_wallet1_widget_state.h"
#include "app_pages/wallet/create_wallet2/create_wallet2_widget_state.h"
#include "wallet_sharing_fixture.h"

// Wallet creation against a real dovra-backend: the router's top page loaded offscreen
// in a window with the presenter, step by step. The fixture's user has the wallet
// "Main" (Food, Salary).
class WalletCreationTest : public WalletSharingTest {
protected:
    using Query = AppRouter::Query;

    void TearDown() override {
        page.reset();
        WalletSharingTest::TearDown();
    }

    // The page the router shows on top, in a window with the presenter's dialogs.
    QQuickItem* showTopPage(const QString& objectName) {
        RoutePageEntry* top = router->top();
        page = std::make_unique<QmlTestHelper>();
        EXPECT_TRUE(page->load(QStringLiteral("qrc:/tests/support/qml/CategoryPageHarness.qml"),
                               {{"pageUrl", top->componentUrl()}, {"pageProperties", top->pageProperties()}}))
            << page->errors().toStdString();
        QQuickItem* item = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (item = page->findShown(objectName)) != nullptr; }));
        page->settle(100);
        return item;
    }
    CreateWallet1WidgetState* openStep1(const Query& query = {}) {
        router->pushNamed(QStringLiteral("CreateWallet1"), query);
        QQuickItem* item = showTopPage(QStringLiteral("createWallet1Page"));
        return item ? item->property("pageState").value<CreateWallet1WidgetState*>() : nullptr;
    }
    // Step 2 as the router shows it now (after step 1's Continue) or opened with the query.
    CreateWallet2WidgetState* showStep2() {
        QQuickItem* item = showTopPage(QStringLiteral("createWallet2Page"));
        auto* state = item ? item->property("pageState").value<CreateWallet2WidgetState*>() : nullptr;
        // Opened: the selection holds its Uncategorised entries.
        EXPECT_TRUE(waitUntil([] { return FFAppState::instance().selectedCategoryIncome().size() == 1; }));
        return state;
    }
    CreateWallet2WidgetState* openStep2(const Query& query) {
        router->pushNamed(QStringLiteral("CreateWallet2"), query);
        return showStep2();
    }

    // Types into a text field (a plain one, or the field of an amount input).
    void typeInto(const QString& objectName, const QString& text) {
        QQuickItem* item = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (item = page->findShown(objectName)) != nullptr; })) << qPrintable(objectName);
        if (auto* inner = item->property("field").value<QQuickItem*>()) item = inner;
        page->click(item);
        page->typeText(text);
        page->settle(100);
    }
    void tap(const QString& objectName) {
        QQuickItem* item = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (item = page->findShown(objectName)) != nullptr; })) << qPrintable(objectName);
        page->click(item);
        page->settle(50);
    }
    bool shown(const QString& objectName) { return page->findShown(objectName) != nullptr; }
    QString textOf(const QString& objectName) {
        QQuickItem* item = page->findShown(objectName);
        return item ? item->property("text").toString() : QString();
    }
    // The index of the suggestion chip with the title, -1 when there is none.
    static int chipIndex(const QVariantList& chips, const QString& title) {
        for (const QVariant& c : chips)
            if (c.toMap().value("title").toString() == title) return c.toMap().value("index").toInt();
        return -1;
    }
    QStringList chipTitles(const QVariantList& chips) {
        QStringList titles;
        for (const QVariant& c : chips) titles << c.toMap().value("title").toString();
        return titles;
    }

    // "<type>:<title>" of the wallet's categories, oldest first.
    QStringList categoriesOf(qint64 walletId) {
        QStringList titles;
        for (const QJsonValue& c : backendRows("category?wallet_id=eq." + QString::number(walletId) + "&order=id"))
            titles << c.toObject().value("type").toString() + ':' + c.toObject().value("title").toString();
        return titles;
    }

    void pageShot(const QString& name) {
        page->settle(700);
        const QString path = testScreenshotPath(QStringLiteral("wallet_creation/") +
                                                LocalizationsScope::instance().languageCode() + u'/' + name +
                                                QStringLiteral(".png"));
        ASSERT_TRUE(page->saveScreenshot(path));
        std::printf("screenshot: %s\n", qPrintable(path));
    }
};
