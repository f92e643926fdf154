#include <cmath>
#include <QQuickItem>
#include <gtest/gtest.h>

#include "app_pages/money_tools/money_tools/money_tools_widget_state.h"
#include "kivo/animations/animation_info.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/transition_info.h"
#include "kivo/theme/kivo_theme.h"
#include "list_page_fixture.h"
#include "switchable_connectivity.h"

namespace {

const QString kMoneyToolsUrl = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/money_tools/money_tools/MoneyToolsWidget.qml");

// The first shown item of that name below `item`; views' delegates are visual children only.
QQuickItem* shownBelow(QQuickItem* item, const QString& name) {
    if (!item || !item->isVisible()) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = shownBelow(child, name)) return found;
    return nullptr;
}

qreal sceneY(QQuickItem* item) { return item->mapToScene(QPointF(0, 0)).y(); }

// The money tools tab in the app's window over the real router, against dovra-backend
// with a signed-in user, the connection switched by the test.
class MoneyToolsPageTest : public ListPageTest {
protected:
    void SetUp() override {
        ListPageTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        runTask(FFLocalizations::initialize());
        connection = std::make_unique<SwitchableConnectivity>(true);
        ASSERT_TRUE(waitUntil([&] { return connection->matches(true); }));
        notifier.stopShowingSplashImage();
        // On the tab before the window shows anything: the home tab never starts.
        router->goNamed(QStringLiteral("MoneyTools"));
        page = std::make_unique<QmlTestHelper>();
        ASSERT_TRUE(page->load(QStringLiteral("qrc:/qt/qml/Dovra/MyApp.qml"), {{"router", QVariant::fromValue(router.get())}}))
            << page->errors().toStdString();
        page->settle(1000);
    }
    void TearDown() override {
        KivoTheme::instance().setMode(KivoTheme::System);
        LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
        page.reset();
        connection.reset();
        ConnectivityService::install(nullptr);
        ListPageTest::TearDown();
    }

    QQuickItem* toolsPage() const { return page->findShown(QStringLiteral("moneyToolsPage")); }
    MoneyToolsWidgetState* toolsState() const {
        QQuickItem* item = toolsPage();
        return item ? item->property("pageState").value<MoneyToolsWidgetState*>() : nullptr;
    }
    QQuickItem* topPage() const {
        return page->findShown(QStringLiteral("routePage_") + router->top()->routeName());
    }
    QString textOf(QQuickItem* item) const { return item ? item->property("text").toString() : QString(); }
    void screenshot(const QString& name) {
        page->settle(300);
        EXPECT_TRUE(page->saveScreenshot(testScreenshotPath(QStringLiteral("money_tools/") + name + QStringLiteral(".png"))));
    }

    std::unique_ptr<SwitchableConnectivity> connection;
};

}  // namespace

// The third tab: the title, the subtitle and the five tiles in their order, each
// having come down into place, the first from 10 points above, the second from 20,
// the others from 30. Each tile slides its list page in from the right: the budget
// list, or the stand-in of a list still to come with its title and a way back.
TEST_F(MoneyToolsPageTest, TheTabShowsTheFiveToolsAndEachTileOpensItsList) {
    ASSERT_NE(page->find(QStringLiteral("navBarPage")), nullptr);
    ASSERT_NE(toolsPage(), nullptr) << "the tab bar opens on the money tools tab";
    // Each tile pushes one page over the tab, and its way back pops it again.
    const auto onTheTab = router->stack().size();
    EXPECT_EQ(textOf(shownBelow(toolsPage(), "moneyToolsTitle")), "Money Tools");
    EXPECT_EQ(textOf(shownBelow(toolsPage(), "moneyToolsSubtitle")), "Select a tool to manage your finances");
    EXPECT_EQ(shownBelow(toolsPage(), "moneyToolsOfflineBanner"), nullptr);

    struct Case {
        const char* route;
        const char* title;      // the tile's
        qreal fromY;            // where its animation starts
        const char* builtPage;  // the list page's name
    };
    const Case cases[] = {
        {"Budget", "Budget", -10, "budgetPage"},
        {"Savings", "Savings", -20, "savingsPage"},
        {"Debt", "Debt", -30, "debtPage"},
        {"LoanList", "Lend/Borrow", -30, "loanListPage"},
        {"Challenge", "Challenge", -30, "challengePage"},
    };
    const QVariantMap animations = toolsState()->animationsMap();
    qreal previousY = sceneY(shownBelow(toolsPage(), "moneyToolsSubtitle"));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.route);
        const QString route = QString::fromLatin1(c.route);
        QQuickItem* tile = shownBelow(toolsPage(), "moneyToolTile_" + route);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(textOf(shownBelow(tile, "moneyToolTitle_" + route)), c.title);
        EXPECT_GT(sceneY(tile), previousY) << "below the one before";
        previousY = sceneY(tile);

        auto* info = animations.value(QStringLiteral("containerOnPageLoadAnimation%1").arg(i + 1)).value<AnimationInfo*>();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(tile->property("info").value<AnimationInfo*>(), info);
        EXPECT_EQ(info->totalDurationMs(), 800);
        const AnimationFrame begin = info->frameAt(0);
        EXPECT_EQ(begin.offsetY, c.fromY);
        EXPECT_EQ(begin.opacity, 0);
        ASSERT_NE(info->controllerOrNull(), nullptr);
        EXPECT_TRUE(waitUntil([&] { return info->controllerOrNull()->value() == 1; }, 5000)) << "played to its end";
        EXPECT_EQ(info->frameAt(1).offsetY, 0);
    }
    for (const char* language : {"en", "es"}) {
        for (const bool dark : {false, true}) {
            LocalizationsScope::instance().setAppLanguage(QString::fromLatin1(language));
            KivoTheme::instance().setMode(dark ? KivoTheme::Dark : KivoTheme::Light);
            screenshot(QStringLiteral("tab_%1_%2").arg(QString::fromLatin1(language), dark ? "dark" : "light"));
        }
    }
    EXPECT_EQ(textOf(shownBelow(toolsPage(), "moneyToolTitle_LoanList")), "Prestar/Pedir prestado");
    LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
    KivoTheme::instance().setMode(KivoTheme::Light);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        const QString route = QString::fromLatin1(c.route);
        page->click(shownBelow(toolsPage(), "moneyToolTile_" + route));
        ASSERT_TRUE(waitUntil([&] { return router->top()->routeName() == route; }, 3000));
        EXPECT_EQ(router->stack().size(), onTheTab + 1);
        EXPECT_EQ(router->top()->transition(), TransitionInfo::custom(TransitionInfo::Type::RightToLeft, 300));
        page->settle(500);
        QQuickItem* opened = topPage();
        ASSERT_NE(opened, nullptr);
        EXPECT_NE(shownBelow(opened, c.builtPage), nullptr) << "the list page itself";
        QQuickItem* back = shownBelow(opened, "backButton");
        ASSERT_NE(back, nullptr) << "a way back";
        page->click(back);
        ASSERT_TRUE(waitUntil([&] { return router->stack().size() == onTheTab; }, 3000));
        page->settle(500);
        ASSERT_NE(toolsPage(), nullptr) << "back on the tab";
    }
}

// The white icon of each tile's badge stands out from the badge's fill in dark as in
// light: the fill's middle, where the gradient is at its lightest, beside the icon.
TEST_F(MoneyToolsPageTest, TheTileBadgesCarryTheirWhiteIconsInBothThemes) {
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        KivoTheme::instance().setMode(dark ? KivoTheme::Dark : KivoTheme::Light);
        page->settle(1000);
        const QImage shown = page->grab();
        const qreal dpr = shown.devicePixelRatio();
        for (const char* route : {"Budget", "Savings", "Debt", "LoanList", "Challenge"}) {
            QQuickItem* tile = shownBelow(toolsPage(), QStringLiteral("moneyToolTile_") + QLatin1String(route));
            ASSERT_NE(tile, nullptr) << route;
            // (10, 38) of the 48 x 48 badge lies on its middle stop, inside the circle
            // and outside the icon.
            QQuickItem* badge = shownBelow(tile, QStringLiteral("moneyToolBadge_") + QLatin1String(route));
            ASSERT_NE(badge, nullptr);
            const QPointF at = badge->mapToScene(QPointF(10, 38));
            const QColor fill = shown.pixelColor(int(at.x() * dpr), int(at.y() * dpr));
            const double contrast = 1.05 / (luminance(fill) + 0.05);
            EXPECT_GE(contrast, 2.0) << route << ": white on " << fill.name().toStdString();
        }
    }
    screenshot(QStringLiteral("tab_badges_dark"));
    KivoTheme::instance().setMode(KivoTheme::Light);
}

// The route with any parameter gives the page alone, without the tab bar; without
// parameters (or only a transition) the tab bar on this tab.
TEST_F(MoneyToolsPageTest, TheRouteWithParametersShowsThePageAlone) {
    router->pushNamed(QStringLiteral("MoneyTools"), AppRouter::Query{{"from", "chat"}});
    EXPECT_EQ(router->top()->componentUrl(), kMoneyToolsUrl);
    // Shown once the tab bar's page under it has gone.
    EXPECT_TRUE(waitUntil([&] { return shownBelow(topPage(), "navBar") == nullptr; }, 3000)) << "no tab bar";
    EXPECT_NE(shownBelow(topPage(), "moneyToolsPage"), nullptr);

    router->pushNamed(QStringLiteral("MoneyTools"), {},
                      {{kTransitionInfoKey, QVariant::fromValue(TransitionInfo::custom(TransitionInfo::Type::RightToLeft))}});
    EXPECT_TRUE(waitUntil([&] { return shownBelow(topPage(), "navBar") != nullptr; }, 3000)) << "the tab bar";
    EXPECT_NE(shownBelow(topPage(), "moneyToolsPage"), nullptr);
}

// Losing the network interface puts the offline banner above the title and moves the
// page down; an interface without the internet shows none; the tiles stay enabled
// offline; the internet back, the banner goes.
TEST_F(MoneyToolsPageTest, TheOfflineBannerFollowsTheNetworkInterface) {
    QQuickItem* title = shownBelow(toolsPage(), "moneyToolsTitle");
    ASSERT_NE(title, nullptr);
    const qreal onlineY = sceneY(title);

    connection->set(true, false);
    ASSERT_TRUE(waitUntil([&] { return connection->matches(true, false); }));
    page->settle(100);
    EXPECT_EQ(shownBelow(toolsPage(), "moneyToolsOfflineBanner"), nullptr) << "an interface without the internet";

    connection->set(false);
    ASSERT_TRUE(waitUntil([&] { return connection->matches(false); }));
    page->settle(100);
    QQuickItem* banner = shownBelow(toolsPage(), "moneyToolsOfflineBanner");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(textOf(shownBelow(banner, "checkInternetText")), "You're offline. Some features aren't available right now.");
    EXPECT_LT(sceneY(banner), sceneY(title));
    EXPECT_NEAR(sceneY(title), onlineY + banner->height(), 0.5) << "the page moved down by the banner";
    screenshot(QStringLiteral("tab_offline_en"));
    LocalizationsScope::instance().setAppLanguage(QStringLiteral("es"));
    screenshot(QStringLiteral("tab_offline_es"));
    LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));

    page->click(shownBelow(toolsPage(), "moneyToolTile_Debt"));
    ASSERT_TRUE(waitUntil([&] { return router->top()->routeName() == u"Debt"; }, 3000)) << "tiles stay enabled offline";
    router->pop();
    page->settle(500);

    connection->set(true);
    ASSERT_TRUE(waitUntil([&] { return connection->matches(true); }));
    page->settle(100);
    EXPECT_EQ(shownBelow(toolsPage(), "moneyToolsOfflineBanner"), nullptr);
    EXPECT_NEAR(sceneY(shownBelow(toolsPage(), "moneyToolsTitle")), onlineY, 0.5);
}
