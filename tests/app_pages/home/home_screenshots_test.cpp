/*
 * Drives the home page into one visible state after another and takes a screenshot of each,
 * running every test once per language. A test seeds a profile, wallets and entries, opens the
 * page, waits for or asserts the expected state, and then captures it. Data goes in before the
 * page opens, and the locale is set in SetUp() before either. The last test also measures
 * geometry, checking that no text lies beneath the floating controls at the end of the scroll.
 */
#include <gtest/gtest.h>

#include "fixed_interfaces.h"
#include "home_page_fixture.h"
#include "services/powersync/power_sync_service.h"

namespace {

// The home page as a user sees it, in English, Japanese and Spanish: with the month's entries,
// several wallets with the pill, the coach mark, the period sheet, no wallet selected,
// the loading card and the offline banner.
class HomeScreenshotsTest : public HomePageTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        HomePageTest::SetUp();
        // A skip raised in the base SetUp() only returns from that function, so it has to be
        // checked again here.
        if (IsSkipped()) return;
        LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QString::fromLatin1(GetParam())));
    }
    void TearDown() override {
        // The installed service is shared by the whole process. Without this, the network-less one
        // from the offline test would carry over into the next test.
        ConnectivityService::install(nullptr);
        HomePageTest::TearDown();
    }
    // For example, name("demo") under "ja" gives home_demo_ja.png, so the languages don't
    // overwrite each other's pictures.
    QString name(const QString& what) const { return QStringLiteral("home_%1_%2.png").arg(what, QString::fromLatin1(GetParam())); }
    void fillDemoMonth(qint64 wallet) {
        const qint64 food = newCategory(wallet, "Food");
        const qint64 salary = newCategory(wallet, "Salary", "Income");
        addEntry("Coffee", 4.5, wallet, food);
        addEntry("Lunch", 12, wallet, food);
        addEntry("Salary", 2500, wallet, salary, QDate::currentDate(), "Income");
    }
    // The page over two wallets, the first with the month's entries, once they show.
    HomePageWidgetState* openDemoMonth() {
        addProfile();
        const qint64 wallet = newWallet("Main wallet");
        newWallet("Savings", "EUR", "€");
        fillDemoMonth(wallet);
        runTask(PowerSyncService::instance().connect());
        HomePageWidgetState* home = openHome();
        // ASSERT_* can't be used in a function that returns a value, so failure is passed on as
        // null and callers must assert the result. A timeout in the wait below is only recorded,
        // and the page is still returned.
        if (!home) return nullptr;
        EXPECT_TRUE(waitUntil([&] { return hasItem(home->lastPeriodRows(), "Coffee") && home->hasWalletData(); }, 10000));
        return home;
    }
};

}  // namespace

// The language code becomes the test name's suffix, as in CoachMark/ja. Names may hold only
// letters, digits and underscores, so a code like "pt-BR" would need converting.
INSTANTIATE_TEST_SUITE_P(Languages, HomeScreenshotsTest, ::testing::Values("en", "ja", "es"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(HomeScreenshotsTest, DemoMonthPillAndNoWallet) {
    HomePageWidgetState* home = openDemoMonth();
    ASSERT_TRUE(home);
    ASSERT_TRUE(page->findShown("overviewTotalsCard"));
    screenshot(name("demo"));

    home->toggleMultipleWalletMode();
    home->tapWalletCard(1);
    ASSERT_TRUE(page->findShown("multipleWalletPill"));
    screenshot(name("pill"), 600);

    page->click(page->findShown("periodKindChip"));
    ASSERT_TRUE(waitUntil([&] { return page->findShown("periodOption_3") != nullptr; }));
    screenshot(name("sheet"), 500);
    // Translated labels vary in length, so each of the six options is checked for text that was
    // cut short. The class is matched by name, as QQuickText is a private Qt type.
    for (int kind = 1; kind <= 6; ++kind) {
        QQuickItem* option = page->findShown("periodOption_" + QString::number(kind));
        ASSERT_TRUE(option);
        for (QQuickItem* text : option->findChildren<QQuickItem*>())
            if (text->inherits("QQuickText"))
                EXPECT_FALSE(text->property("truncated").toBool()) << text->property("text").toString().toStdString();
    }
    page->pressKey(Qt::Key_Escape);
    page->settle(300);

    // The selection is emptied directly in the app state, and periodSheetClosed() is then called
    // by hand before the empty state is expected.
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
    // The wallet must be readable from the repository before the network is taken away and
    // requests start failing with 503.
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

    // This replaces the helper that held the home page, so `home` must not be used from here on.
    // The card is loaded alone, which spares the test from catching it during a real load.
    page = std::make_unique<QmlTestHelper>();
    ASSERT_TRUE(page->load(QStringLiteral("qrc:/qt/qml/Dovra/app_pages/home/loading_card/LoadingCardWidget.qml"), {},
                           QSize(350, 420)))
        << page->errors().toStdString();
    screenshot(name("loading_card"), 400);
}

namespace {
// The visible texts under `under` whose box meets `area` (scene coordinates).
QStringList textsUnder(QQuickItem* under, const QRectF& area) {
    QStringList found;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* at) {
        // Opacity isn't inherited by a child's own property, so a child of a fully transparent
        // item still reports 1. Stopping here skips the whole subtree.
        if (!at->isVisible() || at->opacity() <= 0) return;
        if (at->inherits("QQuickText") && !at->property("text").toString().trimmed().isEmpty() &&
            at->mapRectToScene(QRectF(0, 0, at->width(), at->height())).intersects(area))
            found << at->property("text").toString();
        for (QQuickItem* child : at->childItems()) walk(child);
    };
    walk(under);
    return found;
}
}  // namespace

// Scrolled to its end, the page leaves room for the add button and for the pill of
// several wallets: neither covers an amount, a total or a link.
TEST_P(HomeScreenshotsTest, AtTheEndOfTheScrollTheButtonAndThePillCoverNothing) {
    HomePageWidgetState* home = openDemoMonth();
    ASSERT_TRUE(home);
    QQuickItem* body = page->findShown("homeBody");
    ASSERT_TRUE(body);
    const auto scrollToEnd = [&] {
        page->settle(600);
        // The furthest scroll position is content height minus viewport height: 1500 and 800 give
        // 700. Content shorter than the viewport, say 600, would give -200, hence the clamp to 0.
        // Settling first lets the content height reach its final value.
        body->setProperty("contentY", std::max(0.0, body->property("contentHeight").toDouble() - body->height()));
        page->settle(300);
    };
    const auto sceneRect = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    scrollToEnd();
    QQuickItem* add = page->findShown("addButton");
    ASSERT_TRUE(add);
    // Comparing with an empty list, rather than testing isEmpty(), makes a failure print the
    // covered texts.
    EXPECT_EQ(textsUnder(body, sceneRect(add)), QStringList{});
    screenshot(name("end_of_scroll"));

    home->toggleMultipleWalletMode();
    home->tapWalletCard(1);
    // Scrolled again because switching mode and wallets can change the content height, leaving the
    // earlier position short of the end.
    scrollToEnd();
    QQuickItem* pill = page->findShown("multipleWalletPill");
    ASSERT_TRUE(pill);
    EXPECT_EQ(textsUnder(body, sceneRect(pill)), QStringList{});
    screenshot(name("end_of_scroll_pill"));
}
