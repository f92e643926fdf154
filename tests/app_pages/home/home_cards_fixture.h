#pragma once

#include "component/wallet/locked_wallet_access/locked_wallet_access.h"
#include "component/wallet/wallet_selection/make_current_wallet.h"
#include "component/budget/widget_budget_sync/widget_budget_sync.h"
#include "fake_device_authentication.h"
#include "home_page_fixture.h"
#include "kivo/nav/route_page_entry.h"
#include "kivo/util/clock.h"
#include "services/currency/main_currency_service.h"

// The home page's cards over wallets written on the real dovra-backend and brought
// into the user's local database by the sync stream. Nothing is opened in this run
// and the device has no authentication until a test installs one.
class HomeCardsTest : public HomePageTest {
protected:
    void SetUp() override {
        HomePageTest::SetUp();
        if (IsSkipped()) return;
        LockedWalletAccess::instance().reset();
        WidgetBudgetSync::instance().reset();
        DeviceAuthentication::install(nullptr);
        MainCurrencyService::install(nullptr);
    }
    void TearDown() override {
        DeviceAuthentication::install(nullptr);
        LockedWalletAccess::instance().reset();
        WidgetBudgetSync::instance().reset();
        MainCurrencyService::install(nullptr);
        Clock::install(nullptr);
        HomePageTest::TearDown();
    }

    TestUser user() { return {userId, token(), {}}; }
    qint64 insert(const QString& relation, const QJsonObject& row) {
        return http->insert(relation, row, user()).value("id").toInteger();
    }
    // A wallet of the user's on the backend, with its extra columns.
    qint64 addWallet(const QString& name, QJsonObject columns = {}) {
        columns.insert("name", name);
        columns.insert("user_id", userId);
        if (!columns.contains("currency_code")) columns.insert("currency_code", "USD");
        if (!columns.contains("currency_symbol")) columns.insert("currency_symbol", "$");
        return insert("wallet", columns);
    }
    void lockWallet(qint64 walletId) {
        const HttpResult r = http->patch(QStringLiteral("/rest/v1/wallet_members?wallet_id=eq.%1&user_id=eq.%2").arg(walletId).arg(userId),
                                         {{"is_locked", true}}, token());
        ASSERT_LT(r.status, 300) << r.body.constData();
    }
    FakeDeviceAuthentication& installAuthentication(FakeDeviceAuthentication::Answer answer) {
        auto fake = std::make_unique<FakeDeviceAuthentication>(answer);
        FakeDeviceAuthentication& ref = *fake;
        DeviceAuthentication::install(std::move(fake));
        return ref;
    }

    // The page over the synced local database as the router's root page, once it
    // lists at least this many wallets.
    HomePageWidgetState* openSynced(int wallets, QSize size = {390, 844}) {
        runTask(PowerSyncService::instance().connect());
        page = std::make_unique<QmlTestHelper>();
        EXPECT_TRUE(page->load(QString::fromLatin1(kHomeUrl), {{"routePage", QVariant::fromValue(router->top())}}, size))
            << page->errors().toStdString();
        auto* home = page->root()->property("pageState").value<HomePageWidgetState*>();
        if (!home) return nullptr;
        EXPECT_TRUE(waitUntil([&] { return home->startUpDone(); }, 15000));
        EXPECT_TRUE(waitUntil([&] { return home->lastWalletRows() && home->lastWalletRows()->size() >= wallets; }, 15000));
        return home;
    }
    static QVariantMap card(HomePageWidgetState* home, int index) { return home->walletCards().value(index).toMap(); }
    // The index of the wallet in the page's list.
    static int indexOf(HomePageWidgetState* home, qint64 walletId) {
        const QVariantList cards = home->walletCards();
        for (int i = 0; i < cards.size(); ++i)
            if (cards[i].toMap().value("id").toLongLong() == walletId) return i;
        return -1;
    }
    // Selects exactly these wallets, the first one current.
    void select(HomePageWidgetState* home, const QList<qint64>& ids, bool multiple) {
        FFAppState& s = FFAppState::instance();
        s.setMultipleWalletMode(multiple);
        s.setCurrentWalletIdList({});
        s.setCurrentWalletNameList({});
        for (qint64 id : ids) {
            const QVariantMap c = card(home, indexOf(home, id));
            s.addToCurrentWalletIdList(id);
            s.addToCurrentWalletNameList(c.value("name").toString());
        }
        const WalletViewWithMembersRow first = home->lastWalletRows()->at(indexOf(home, ids.first()));
        makeCurrentWallet(WalletWithMembersRow(first.data()));
        home->periodSheetClosed();  // redraws
    }

    // The page with "Cash" ($10) selected and "Secret" ($900) locked beside it.
    struct LockedWalletView {
        HomePageWidgetState* home = nullptr;
        qint64 cash = 0;
        qint64 secret = 0;
        int secretCard = -1;
    };
    LockedWalletView openWithLockedWallet() {
        LockedWalletView view;
        addProfile();
        view.cash = addWallet("Cash", {{"initial_balance", 10}});
        view.secret = addWallet("Secret", {{"initial_balance", 900}});
        lockWallet(view.secret);
        view.home = openSynced(2);
        if (!view.home) return view;
        EXPECT_TRUE(waitUntil([&] { return card(view.home, indexOf(view.home, view.secret)).value("showLock").toBool(); },
                              10000));
        select(view.home, {view.cash}, false);
        view.secretCard = indexOf(view.home, view.secret);
        return view;
    }
};
