#include <gtest/gtest.h>

#include "fixed_interfaces.h"
#include "home_page_fixture.h"
#include "services/powersync/power_sync_service.h"

namespace {

// The home page as a user sees it, in English and Japanese: with the month's entries,
// several wallets with the pill, the coach mark, the period sheet, no wallet selected,
// the loading card and the offline banner.
class HomeScreenshotsTest : public HomePageTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        HomePageTest::SetUp();
        if (IsSkipped()) return;
        LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QString::fromLatin1(GetParam())));
    }
    void TearDown() override {
        ConnectivityService::install(nullptr);
        HomePageTest::TearDown();
    }
    QString name(const QString& what) const { return QStringLiteral("home_%1_%2.png").arg(what, QString::fromLatin1(GetParam())); }
    void fillDemoMonth(qint64 wallet) {
        const qint64 food = newCategory(wallet, "Food");
        const qint64 salary = newCategory(wallet, "Salary", "Income");
        addEntry("Coffee", 4.5, wallet, food);
        addEntry("Lunch", 12, wallet, food);
        addEntry("Salary", 2500, wallet, salary, QDate::currentDate(), "Income");
    }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Languages, HomeScreenshotsTest, ::testing::Values("en", "ja"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(HomeScreenshotsTest, DemoMonthPillAndNoWallet) {
    addProfile();
    const qint64 wallet = newWallet("Main wallet");
    newWallet("Savings", "EUR", "€");
    fillDemoMonth(wallet);
    runTask(PowerSyncService::instance().connect());
    HomePageWidgetState* home = openHome();
    ASSERT_TRUE(home);
    ASSERT_TRUE(waitUntil([&] { return hasItem(home->lastPeriodRows(), "Coffee") && home->hasWalletData(); }, 10000));
    ASSERT_TRUE(page->findShown("overviewTotalsCard"));
    screenshot(name("demo"));

    home->toggleMultipleWalletMode();
    home->tapWalletCard(1);
    ASSERT_TRUE(page->findShown("multipleWalletPill"));
    screenshot(name("pill"), 600);

    page->click(page->findShown("periodKindChip"));
    ASSERT_TRUE(waitUntil([&] { return page->findShown("periodOption_3") != nullptr; }));
    screenshot(name("sheet"), 500);
    page->pressKey(Qt::Key_Escape);
    page->settle(300);

    FFAppState::instance().setCurrentWalletIdList({});
    home->periodSheetClosed();
    ASSERT_TRUE(page->findShown("noWalletSelected"));
    screenshot(name("no_wallet"));
}

TEST_P(HomeScreenshotsTest, CoachMark) {
    addProfile({{"walkthrough_completed", false}});
    const qint64 wallet = newWallet("Main wallet");
    fillDemoMonth(wallet);
    HomePageWidgetState* home = openHome();
    ASSERT_TRUE(home);
    ASSERT_TRUE(waitUntil([&] { return home->walkthroughShown(); }, 3000));
    ASSERT_TRUE(page->findShown("walkthroughHomepageCard"));
    screenshot(name("coach_mark"));
    page->click(page->findShown("coachMarkSkip"));
    EXPECT_TRUE(waitUntil([&] { return !home->walkthroughShown() && home->walkthroughDone(); }));
}

TEST_P(HomeScreenshotsTest, OfflineBannerAndLoadingCard) {
    addProfile();
    const qint64 wallet = newWallet("Main wallet");
    fillDemoMonth(wallet);
    runTask(PowerSyncService::instance().connect());
    ASSERT_TRUE(waitUntil([&] { return !runTask(repos().wallet().queryWalletView(userId)).isEmpty(); }, 10000));
    ConnectivityService::install(std::make_unique<ConnectivityService>(
        std::make_unique<FixedInterfaces>(InterfaceKinds{InterfaceKind::None}),
        std::make_unique<HttpInternetChecker>(QList<InternetProbe>{}, 1000)));
    ASSERT_TRUE(waitUntil([] { return !ConnectivityService::instance().hasNetworkInterface(); }));
    injectFault({{"path", "/rest/v1/"}, {"status", 503}});
    HomePageWidgetState* home = openHome();
    ASSERT_TRUE(home);
    ASSERT_TRUE(waitUntil([&] { return home->showOfflineBanner(); }, 5000));
    ASSERT_TRUE(page->findShown("homeOfflineBanner"));
    screenshot(name("offline"));

    page = std::make_unique<QmlTestHelper>();
    ASSERT_TRUE(page->load(QStringLiteral("qrc:/qt/qml/Dovra/app_pages/home/loading_card/LoadingCardWidget.qml"), {},
                           QSize(350, 420)))
        << page->errors().toStdString();
    screenshot(name("loading_card"), 400);
}
