/*
 * Seeds a backend with wallets, categories and entries, opens the home page on them and saves
 * pictures of its overview section in each language. Each test writes its rows first, opens the
 * page, waits until the overview reports the expected data and only then shoots, so a timeout
 * fails the test before a wrong picture is saved. The exchange rate and main currency services are
 * shared by the process and are therefore reset around every test.
 */
#include <gtest/gtest.h>

#include "app_pages/home/overview_section/home_overview_state.h"
#include "backend/schema/util/fallback_icon_url.h"
#include "../home_overview_fixture.h"
#include "kivo/custom_functions/period_functions.h"
#include "services/currency/exchange_rate_service.h"
#include "services/currency/main_currency_service.h"

namespace {

// The overview as a user sees it, in English and French: the month for both chips,
// the week and year trends, the spending details, an empty period, and combined
// totals over a dollar and a euro wallet.
class OverviewScreenshotsTest : public HomeOverviewTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        HomeOverviewTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it must be checked again
        // here before anything relies on the fixture.
        if (IsSkipped()) return;
        LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QString::fromLatin1(GetParam())));
        ExchangeRateService::install(nullptr);
        MainCurrencyService::install(nullptr);
    }
    void TearDown() override {
        page.reset();
        ExchangeRateService::install(nullptr);
        MainCurrencyService::install(nullptr);
        HomeOverviewTest::TearDown();
    }
    QString name(const QString& what) const {
        return QStringLiteral("home_overview_%1_%2.png").arg(what, QString::fromLatin1(GetParam()));
    }
    // Returns the id of the inserted row, for addEntry to refer to. The icon path is passed
    // percent-encoded, as in Food%20&%20Drinks, because it becomes part of a URL.
    qint64 category(qint64 wallet, const QString& title, const QString& type, const QString& icon) {
        return runTask(repos().category().insert({{"title", title},
                                                                {"type", type},
                                                                {"user_id", userId},
                                                                {"wallet_id", wallet},
                                                                {"icon_image_url", categoryIconUrl(icon)}}))
            .id();
    }
    // A month of entries spread over its days.
    void fillMonth(qint64 wallet) {
        const qint64 food = category(wallet, "Food", "Expense", "Food%20&%20Drinks/restaurant.png");
        const qint64 bus = category(wallet, "Transport", "Expense", "Transport%20&%20Travel/bus.png");
        const qint64 fun = category(wallet, "Shopping", "Expense", "Fun%20&%20Leisure/shopping.png");
        const qint64 bills = category(wallet, "Bills", "Expense", "Home%20&%20Bills/bill.png");
        const qint64 salary = category(wallet, "Salary", "Income", "Money%20&%20Work/salary.png");
        const qint64 gifts = category(wallet, "Gifts", "Income", "Family%20&%20Education/gift.png");
        const QDate first = currentMonthStartDate(1).date();
        // Also bounds the earlier months at the end: in March they get groceries of 53 and 66, in
        // January nothing.
        const QDate today = QDate::currentDate();
        // Counts today as well, so the first of the month still gives one day of entries; the 10th
        // gives 10.
        const int days = int(first.daysTo(today)) + 1;
        for (int i = 0; i < days; ++i) {
            const QDate d = first.addDays(i);
            // The amounts run from 8 to 22 without a repeat for 15 days (8, 15, 22, 14 and so on),
            // which keeps the trend uneven.
            addEntry("Lunch", 8 + (i * 7) % 15, wallet, food, d);
            if (i % 3 == 0) addEntry("Bus", 3.5, wallet, bus, d);
        }
        addEntry("Shoes", 79.9, wallet, fun, today);
        addEntry("Phone", 2, wallet, bills, today);
        // With the present below this makes 2620 of income, the sum MonthWeekYearAndDetails waits
        // for; change both together.
        addEntry("Salary", 2500, wallet, salary, first, "Income");
        addEntry("Present", 120, wallet, gifts, today, "Income");
        // Earlier in the year, for the year's trend.
        for (int m = 1; m < today.month(); ++m) addEntry("Groceries", 40 + 13 * m, wallet, food, QDate(today.year(), m, 10));
    }
    HomePageWidgetState* open() {
        HomePageWidgetState* home = openRootHome(true, QSize(390, 1900));
        return home;
    }
    // The settle is a fixed time and knows nothing of loading, so callers wait for their data
    // first.
    void shoot(const QString& what) {
        page->settle(900);
        screenshot(name(what), 300);
    }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Languages, OverviewScreenshotsTest, ::testing::Values("en", "fr"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(OverviewScreenshotsTest, MonthWeekYearAndDetails) {
    // Marks the import offer as done; with entries present it would otherwise come up over the
    // overview.
    addProfile({{"import_intro_completed", true}});
    const qint64 wallet = newWallet("Main wallet");
    fillMonth(wallet);
    runTask(PowerSyncService::instance().connect());
    HomePageWidgetState* home = open();
    ASSERT_TRUE(home);
    HomeOverviewState* overview = home->overview();
    ASSERT_TRUE(waitUntil([&] { return overview->figures().income >= 2620; }, 15000));
    ASSERT_TRUE(page->findShown("overviewPieChart"));
    shoot("month_expense");

    page->click(page->findShown("chipIncome"));
    ASSERT_TRUE(waitUntil([&] { return overview->selectedCategoryType() == CategoryTypeChoice::Income; }));
    shoot("month_income");

    page->click(page->findShown("chipExpense"));
    FFAppState::instance().setHomePageSelectedStats(2);
    home->periodSheetClosed();
    // A month has at least 28 dates, so a count of 7 shows that the week's data has replaced it;
    // loading() alone could still be false from before.
    ASSERT_TRUE(waitUntil([&] { return !overview->loading() && overview->trendDates().size() == 7; }, 10000));
    shoot("week");

    FFAppState::instance().setHomePageSelectedStats(4);
    home->periodSheetClosed();
    ASSERT_TRUE(waitUntil([&] { return !overview->loading() && overview->trendDates().size() == 12; }, 10000));
    shoot("year");

    page->click(page->findShown("overviewTotalsCard"));
    ASSERT_TRUE(waitUntil([&] { return page->findShown("spendingDetailsCard") != nullptr; }));
    shoot("spending_details");
}

TEST_P(OverviewScreenshotsTest, EmptyPeriod) {
    // No import flag is needed here: without entries the offer does not come.
    addProfile();
    newWallet("Main wallet");
    HomePageWidgetState* home = open();
    ASSERT_TRUE(home);
    ASSERT_TRUE(waitUntil([&] { return !home->overview()->loading(); }, 15000));
    ASSERT_TRUE(page->findShown("overviewEmptyState"));
    shoot("empty");
}

// A dollar and a euro wallet combined in dollars at the backend's rates: every figure
// in dollars.
TEST_P(OverviewScreenshotsTest, CombinedTotalsInTwoCurrencies) {
    addProfile({{"import_intro_completed", true}});
    const qint64 dollars = newWallet("Main wallet");
    const qint64 euros = newWallet("Euro wallet", "EUR", "€");
    fillMonth(dollars);
    const qint64 travel = category(euros, "Travel", "Expense", "Transport%20&%20Travel/bus.png");
    addEntry("Train", 180, euros, travel);
    // Rates and main currency are in place before the page opens; a currency without a rate would
    // be left out of the combined totals.
    runTask(ExchangeRateService::instance().refresh());
    CurrencyDataStruct usd;
    usd.code = QStringLiteral("USD");
    usd.symbol = QStringLiteral("$");
    runTask(MainCurrencyService::instance().setMain(usd));
    runTask(PowerSyncService::instance().connect());
    HomePageWidgetState* home = open();
    ASSERT_TRUE(home);
    ASSERT_TRUE(waitUntil([&] { return home->walletCards().size() == 2; }, 10000));
    // Multiple mode comes first so that the tap adds the second wallet to the selection instead of
    // replacing the first.
    home->toggleMultipleWalletMode();
    home->tapWalletCard(1);
    ASSERT_TRUE(waitUntil([&] { return FFAppState::instance().currentWalletIdList().size() == 2; }, 5000));
    HomeOverviewState* overview = home->overview();
    // Travel exists only in the euro wallet, so its line shows that this wallet is counted too.
    ASSERT_TRUE(waitUntil([&] {
        for (const SumOfCategoryStruct& g : overview->groups())
            if (g.categoryTitle() == "Travel") return true;
        return false;
    }, 15000));
    EXPECT_EQ(overview->displaySymbol(), "$");
    // The expected amount comes from the same service, so the check holds at whatever rate the
    // backend gives; 180 is the train entry.
    const std::optional<double> converted = ExchangeRateService::instance().convert("EUR", "USD", 180);
    ASSERT_TRUE(converted);
    for (const SumOfCategoryStruct& g : overview->groups())
        if (g.categoryTitle() == "Travel") EXPECT_NEAR(g.totalAmount(), *converted, 1e-6);
    shoot("combined");
}
