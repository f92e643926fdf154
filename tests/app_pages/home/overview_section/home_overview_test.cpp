#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>

#include "app_pages/home/overview_section/home_overview_state.h"
#include "../home_overview_fixture.h"
#include "kivo/custom_functions/period_functions.h"
#include "kivo/theme/kivo_theme.h"

namespace {

// The demo user of a backend started with --seed demo, signed in in place of the
// fixture's own user.
class DemoOverviewTest : public HomeOverviewTest {
protected:
    QStringList backendArguments() override { return {"--seed", "demo"}; }
    void SetUp() override {
        HomeOverviewTest::SetUp();
        if (IsSkipped()) return;
        becomeDemoUser();
    }
};

double sumOf(const QJsonArray& rows, const QString& type) {
    double sum = 0;
    for (const QJsonValue& r : rows)
        if (r[QStringLiteral("category_type")].toString() == type) sum += r[QStringLiteral("amount")].toDouble();
    return sum;
}

QStringList titles(const QList<SumOfCategoryStruct>& groups) {
    QStringList list;
    for (const SumOfCategoryStruct& g : groups) list << g.categoryTitle();
    return list;
}

}  // namespace

// The month's figures are input_view's sums for the selected wallet; the chips switch
// the breakdown and the trend between expenses and income; the widget gets the figures.
TEST_F(DemoOverviewTest, MonthFiguresMatchInputViewAndChipsSwitchCards) {
    runTask(PowerSyncService::instance().connect());
    HomePageWidgetState* home = openRootHome();
    ASSERT_TRUE(home);
    HomeOverviewState* overview = home->overview();
    ASSERT_TRUE(waitUntil([&] { return !overview->loading() && overview->figures().income > 0; }, 15000));
    const qint64 wallet = FFAppState::instance().currentWalletIdList().value(0);
    const QDate first = currentMonthStartDate(1).date();
    const QDate last = selectedMonthEnd(currentMonthStartDate(1)).date();
    const QJsonArray month = backendRows(QStringLiteral("input_view?wallet_id=eq.%1&date=gte.%2&date=lte.%3T23:59:59")
                                             .arg(wallet)
                                             .arg(first.toString(Qt::ISODate), last.toString(Qt::ISODate)));
    ASSERT_FALSE(month.isEmpty());
    EXPECT_NEAR(overview->figures().expense, sumOf(month, "Expense"), 1e-6);
    EXPECT_NEAR(overview->figures().income, sumOf(month, "Income"), 1e-6);
    EXPECT_NEAR(overview->figures().netChange, sumOf(month, "Income") - sumOf(month, "Expense"), 1e-6);
    // The summary widget got the same figures, and the wallet rows follow 600 ms later.
    ASSERT_TRUE(waitUntil([&] { return widgetNumber(WidgetKeys::income) == overview->figures().income; }, 5000));
    EXPECT_NEAR(widgetNumber(WidgetKeys::expense).value_or(-1), sumOf(month, "Expense"), 1e-6);
    EXPECT_NEAR(widgetNumber(WidgetKeys::balance).value_or(-1), overview->figures().netChange, 1e-6);
    EXPECT_EQ(WidgetStore::instance().get(WidgetKeys::authStatus), "logged_in");
    EXPECT_EQ(WidgetStore::instance().get(WidgetKeys::periodType), "month");
    ASSERT_TRUE(waitUntil([&] { return !WidgetStore::instance().get(WidgetKeys::summaryWallets).value_or("").isEmpty(); },
                          5000));
    const QJsonArray walletRows =
        QJsonDocument::fromJson(WidgetStore::instance().get(WidgetKeys::summaryWallets)->toUtf8()).array();
    ASSERT_GE(walletRows.size(), 2);
    EXPECT_EQ(walletRows[0].toObject().value("id").toString(), "all") << "the aggregate row comes first";
    EXPECT_EQ(walletRows[1].toObject().value("label").toString(), "single");

    EXPECT_TRUE(overview->showCategoryCard());
    EXPECT_TRUE(overview->showTrendCard());
    EXPECT_TRUE(titles(overview->groups()).contains("Food"));
    EXPECT_EQ(overview->trendDates().size(), first.daysTo(last) + 1);
    page->click(page->findShown("chipIncome"));
    ASSERT_TRUE(waitUntil([&] { return overview->selectedCategoryType() == CategoryTypeChoice::Income; }));
    EXPECT_EQ(titles(overview->groups()), QStringList{"Salary"});
    EXPECT_EQ(overview->trendTitle(), "Income trend");
    double trendTotal = 0;
    for (const QVariant& v : overview->trendValues()) trendTotal += v.toDouble();
    EXPECT_NEAR(trendTotal, overview->figures().income, 1e-6);
}

// Two same-titled categories of two selected wallets make one line; its tap opens the
// category transactions with both categories.
TEST_F(HomeOverviewTest, SameTitleInTwoWalletsIsOneLineOpeningBoth) {
    addProfile();
    const qint64 main = newWallet("Main wallet");
    const qint64 trip = newWallet("Trip");
    const qint64 mainFood = newCategory(main, "Food");
    const qint64 tripFood = newCategory(trip, "Food ");
    addEntry("Lunch", 12, main, mainFood);
    addEntry("Dinner", 30, trip, tripFood);
    runTask(PowerSyncService::instance().connect());
    HomePageWidgetState* home = openRootHome(true, {390, 1600});
    ASSERT_TRUE(home);
    ASSERT_TRUE(waitUntil([&] { return home->walletCards().size() == 2; }, 10000));
    home->toggleMultipleWalletMode();
    home->tapWalletCard(1);
    ASSERT_EQ(FFAppState::instance().currentWalletIdList().size(), 2);
    HomeOverviewState* overview = home->overview();
    ASSERT_TRUE(waitUntil([&] { return overview->figures().expense == 42; }, 15000));
    ASSERT_EQ(overview->groups().size(), 1);
    QList<qint64> grouped = overview->groups()[0].categoryIdList();
    std::sort(grouped.begin(), grouped.end());
    EXPECT_EQ(grouped, (QList<qint64>{mainFood, tripFood}));
    EXPECT_EQ(overview->breakdownLines().size(), 1);
    page->settle(200);
    page->click(page->findShown("breakdownLine_0"));
    ASSERT_TRUE(waitUntil([&] { return router->top()->routeName() == "CategoryTransaction"; }, 10000));
    QList<qint64> opened;
    for (const CategoryViewRow& c : topRouteCategories()) opened << c.id().value_or(0);
    std::sort(opened.begin(), opened.end());
    EXPECT_EQ(opened, (QList<qint64>{mainFood, tripFood}));
}

// An empty period: zeros, the empty state and no cards; the widget still gets the
// figures; the import offer never comes.
TEST_F(HomeOverviewTest, EmptyPeriodShowsEmptyStateAndNoImportOffer) {
    addProfile();
    newWallet("Main wallet");
    HomePageWidgetState* home = openRootHome();
    ASSERT_TRUE(home);
    HomeOverviewState* overview = home->overview();
    ASSERT_TRUE(waitUntil([&] { return !overview->loading(); }, 15000));
    EXPECT_TRUE(overview->showEmptyState());
    EXPECT_FALSE(overview->showCategoryCard());
    EXPECT_FALSE(overview->showTrendCard());
    EXPECT_EQ(overview->netChangeText(), "$0");
    ASSERT_TRUE(waitUntil([&] { return widgetNumber(WidgetKeys::expense).has_value(); }, 5000));
    EXPECT_EQ(widgetNumber(WidgetKeys::expense), 0.0);
    EXPECT_TRUE(page->findShown("overviewEmptyState"));
    page->settle(300);
    EXPECT_EQ(importPrompts, 0);
    EXPECT_FALSE(home->prompts().importPromptChecked());
}

// The expense and income tiles take the palette's card shade: light on the light
// card, dark on the dark one (not a light grey over it).
TEST_F(HomeOverviewTest, TotalsTilesFollowTheTheme) {
    addProfile();
    newWallet("Main wallet");
    HomePageWidgetState* home = openRootHome(true, {390, 1200});
    ASSERT_TRUE(home);
    ASSERT_TRUE(waitUntil([&] { return !home->overview()->loading(); }, 15000));
    const auto restore = qScopeGuard([] { KivoTheme::instance().setMode(KivoTheme::System); });
    for (const bool dark : {false, true}) {
        KivoTheme::instance().setMode(dark ? KivoTheme::Dark : KivoTheme::Light);
        page->settle(300);
        const QImage shown = page->grab();
        for (const char* name : {"overviewExpenseTile", "overviewIncomeTile"}) {
            QQuickItem* tile = page->findShown(QString::fromLatin1(name));
            ASSERT_TRUE(tile) << name;
            // Beside the tile's right edge, half way down: no text there.
            const QPoint at = tile->mapToScene(QPointF(tile->width() - 5, tile->height() / 2)).toPoint();
            const int lightness = shown.pixelColor(at).lightness();
            if (dark) EXPECT_LT(lightness, 70) << name << " in dark";
            else EXPECT_GT(lightness, 230) << name << " in light";
        }
    }
}

// With entries and the walkthrough done, the import offer shows once and marks the
// profile; the promotion stays away while its placement is "none"; the celebrations
// drain after the sweep and again after the generation moves.
TEST_F(HomeOverviewTest, ImportOfferOnceAndCelebrationsPerGeneration) {
    addProfile();
    const qint64 wallet = newWallet("Main wallet");
    addEntry("Lunch", 12, wallet, newCategory(wallet, "Food"));
    HomePageWidgetState* home = openRootHome();
    ASSERT_TRUE(home);
    ASSERT_TRUE(waitUntil([&] { return importPrompts == 1; }, 15000));
    ASSERT_TRUE(waitUntil([&] {
        const QJsonArray rows = backendRows(QStringLiteral("profile?id=eq.") + userId);
        return !rows.isEmpty() && rows[0][QStringLiteral("import_intro_completed")].toBool();
    }, 10000));
    EXPECT_TRUE(waitUntil([&] { return celebrationDrains == 1; }, 5000));
    FFAppState::instance().update();
    page->settle(200);
    EXPECT_EQ(importPrompts, 1) << "once per page life";
    EXPECT_EQ(celebrationDrains, 1) << "the same generation drains once";
    MilestoneService::recheck();
    FFAppState::instance().update();
    EXPECT_TRUE(waitUntil([&] { return celebrationDrains == 2; }, 5000));
    EXPECT_EQ(widgetPromos, 0);
    EXPECT_FALSE(FFAppState::instance().widgetPromoShown());
}

// The promotion after onboarding shows once and is remembered.
TEST_F(HomeOverviewTest, WidgetPromotionShowsOnceAfterOnboarding) {
    setWidgetPromoPlacement("postOnboarding");
    addProfile({{"import_intro_completed", true}});
    const qint64 wallet = newWallet("Main wallet");
    addEntry("Lunch", 12, wallet, newCategory(wallet, "Food"));
    HomePageWidgetState* home = openRootHome();
    ASSERT_TRUE(home);
    ASSERT_TRUE(waitUntil([&] { return widgetPromos == 1; }, 15000));
    EXPECT_TRUE(FFAppState::instance().widgetPromoShown());
    EXPECT_EQ(importPrompts, 0);
    FFAppState::instance().update();
    page->settle(200);
    EXPECT_EQ(widgetPromos, 1);
}

// Another page comes on top in the frame that schedules a prompt (the first build with
// the profile): neither the import offer (false) nor the promotion (true) shows in that
// page life, and neither mark is written.
class PromptUnderAnotherPageTest : public HomeOverviewTest, public ::testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(Prompts, PromptUnderAnotherPageTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WidgetPromotion" : "ImportOffer"; });

TEST_P(PromptUnderAnotherPageTest, NeitherShows) {
    const bool promotion = GetParam();
    if (promotion) setWidgetPromoPlacement("postOnboarding");
    addProfile({{"import_intro_completed", promotion}});
    const qint64 wallet = newWallet("Main wallet");
    addEntry("Lunch", 12, wallet, newCategory(wallet, "Food"));
    // The profile comes late, so the page is watched before its first build with it.
    injectFault({{"path", "/rest/v1/profile_with_dovra_personality"}, {"delay_ms", 1500}, {"times", 1}});
    HomePageWidgetState* home = openRootHome(false);
    ASSERT_TRUE(home);
    bool pushed = false;
    // Emitted by the build that schedules the prompts, before the frame that shows them.
    QObject::connect(home->overview(), &HomeOverviewState::figuresChanged, home, [&] {
        if (pushed || !home->profileRows()) return;
        pushed = true;
        router->pushNamed(QStringLiteral("AddTransactionManual"));
    });
    ASSERT_TRUE(waitUntil([&] {
        return promotion ? home->prompts().widgetPromoChecked() : home->prompts().importPromptChecked();
    }, 15000));
    EXPECT_TRUE(pushed);
    page->settle(300);
    router->pop();
    FFAppState::instance().update();
    page->settle(300);
    EXPECT_EQ(widgetPromos, 0);
    EXPECT_EQ(importPrompts, 0);
    EXPECT_FALSE(FFAppState::instance().widgetPromoShown());
    const QJsonArray rows = backendRows(QStringLiteral("profile?id=eq.") + userId);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows[0][QStringLiteral("import_intro_completed")].toBool(), promotion);
}
