#include <gtest/gtest.h>

#include "app_pages/analytics/line_chart/line_chart_widget_state.h"
#include "pinned_day_fixture.h"
#include "services/connectivity/connectivity_service.h"
#include "switchable_connectivity.h"

// The spending trend page against dovra-backend on Wednesday 12 March 2025: the month
// period from the 15th, the type chips, the kind sheet with the week and the year, and
// the offline message at opening.
namespace {

const QString kPageUrl = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/analytics/line_chart/LineChartWidget.qml");

QDateTime day(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); }

double sum(const QVariantList& values) {
    double total = 0;
    for (const QVariant& v : values) total += v.toDouble();
    return total;
}

class LineChartPageTest : public PinnedDayPageTest {
protected:
    void SetUp() override {
        PinnedDayPageTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        connection = std::make_unique<SwitchableConnectivity>(true);
        ASSERT_TRUE(waitUntil([&] { return connection->matches(true); }));
        selectMonth(2025, 3, {wallet});
        FFAppState& s = FFAppState::instance();
        s.setSelectedMonthState(day(2025, 3, 15));
        s.setSelectedWeekState(day(2025, 3, 3));
        s.setSelectedYearState(day(2025, 1, 1));
    }
    void TearDown() override {
        page.reset();
        connection.reset();
        ConnectivityService::install(nullptr);
        PinnedDayPageTest::TearDown();
    }
    LineChartWidgetState* open() {
        router->pushNamed(QStringLiteral("LineChart"));
        auto* s = openPage<LineChartWidgetState>(kPageUrl);
        if (s) waitUntil([&] { return s->readCount() > 0 && s->idle(); });
        page->settle();
        return s;
    }
    bool answered(LineChartWidgetState* s, int reads) {
        return waitUntil([&] { return s->readCount() >= reads && s->idle(); });
    }
    void screenshots(const QString& name, const std::function<void()>& show = [] {}) {
        screenshotsInTwoLanguages(QStringLiteral("line_chart"), name, show, QStringLiteral("fr"));
    }

    std::unique_ptr<SwitchableConnectivity> connection;
};

// A month from the 15th reads the 15th to the 14th of the next month whole, one point a
// day, and is named by its 15th's month; "Income" reads again with incomes only.
TEST_F(LineChartPageTest, AMonthFromThe15thAndTheTypeChips) {
    addEntry("Lunch", 10, "2025-03-15T08:00:00", food);
    addEntry("Dinner", 20, "2025-04-14T22:30:00", food);
    addEntry("Late", 99, "2025-04-15T00:30:00", food);
    addEntry("Early", 98, "2025-03-14T23:30:00", food);
    addEntry("Salary", 50, "2025-03-20T09:00:00", salary, 0, "Income");

    LineChartWidgetState* s = open();
    ASSERT_TRUE(s);
    ASSERT_EQ(s->stage(), LineChartWidgetState::Stage::Content);
    EXPECT_EQ(s->latestReadBounds(), std::make_pair(day(2025, 3, 15), day(2025, 4, 14)));
    ASSERT_EQ(s->values().size(), 31);
    EXPECT_EQ(s->dates().first().toDateTime(), day(2025, 3, 15));
    EXPECT_EQ(s->values().first().toDouble(), 10);
    EXPECT_EQ(s->values().last().toDouble(), 20) << "the last day counts whole";
    EXPECT_EQ(sum(s->values()), 30);
    EXPECT_EQ(s->periodText(), "March 2025");
    EXPECT_EQ(s->currencySymbol(), "$");
    screenshots("month_expense");

    const int reads = s->readCount();
    page->click(page->findShown("lineChartIncome"));
    ASSERT_TRUE(answered(s, reads + 1));
    EXPECT_EQ(s->chartType(), "Income");
    EXPECT_EQ(sum(s->values()), 50);
    EXPECT_EQ(s->values().at(5).toDouble(), 50);
    screenshots("month_income");
}

// The kind sheet marks the page's kind; a week reads its seven days and names them,
// a year its twelve months; a dismissed sheet keeps the kind.
TEST_F(LineChartPageTest, TheKindSheetSwitchesToTheWeekAndTheYear) {
    addEntry("Coffee", 4, "2025-03-09T20:00:00", food);
    addEntry("Bus", 3, "2025-11-02T09:00:00", food);
    LineChartWidgetState* s = open();
    ASSERT_TRUE(s);
    QObject* sheet = page->root()->property("kindSheet").value<QObject*>();
    ASSERT_TRUE(sheet);
    QObject* model = sheet->property("model").value<QObject*>();

    page->click("lineChartKind");
    ASSERT_TRUE(waitUntil([&] { return model->property("selectedState").toInt() == 3; }));
    screenshots("kind_sheet");
    int reads = s->readCount();
    page->click(page->findShown("lineChartState_2"));
    ASSERT_TRUE(answered(s, reads + 1));
    EXPECT_EQ(s->periodState(), 2);
    EXPECT_EQ(s->periodText(), "Mon, Mar 3 - Sun, Mar 9");
    EXPECT_EQ(s->latestReadBounds(), std::make_pair(day(2025, 3, 3), day(2025, 3, 9)));
    ASSERT_EQ(s->values().size(), 7);
    EXPECT_EQ(s->values().last().toDouble(), 4);
    ASSERT_TRUE(waitUntil([&] { return !sheet->property("visible").toBool(); }));
    screenshots("week");

    page->click("lineChartKind");
    ASSERT_TRUE(waitUntil([&] { return model->property("selectedState").toInt() == 2; }));
    reads = s->readCount();
    page->click(page->findShown("lineChartState_4"));
    ASSERT_TRUE(answered(s, reads + 1));
    EXPECT_EQ(s->latestReadBounds(), std::make_pair(day(2025, 1, 1), day(2025, 12, 31)));
    ASSERT_EQ(s->values().size(), 12);
    EXPECT_EQ(s->values().at(10).toDouble(), 3);
    EXPECT_EQ(s->values().at(2).toDouble(), 4);
    EXPECT_EQ(s->periodText(), "2025");
    screenshots("year");
}

// With no wallet chosen the chart reads every wallet the user belongs to: an entry of a
// shared wallet counts while they are a member, and no longer once they have left it
// (the entry stays the wallet's).
TEST_F(LineChartPageTest, NoWalletChosenCountsTheWalletsTheUserBelongsToNow) {
    addEntry("Lunch", 10, "2025-03-20T08:00:00", food);
    const qint64 shared = walletOfAnotherOwner("Flat");
    addEntry("Rent share", 40, "2025-03-21T08:00:00", food, shared);
    FFAppState::instance().setCurrentWalletIdList({});
    LineChartWidgetState* s = open();
    ASSERT_TRUE(s);
    ASSERT_EQ(s->stage(), LineChartWidgetState::Stage::Content);
    EXPECT_EQ(sum(s->values()), 50);

    const HttpResult left = http->remove("/rest/v1/wallet_members?wallet_id=eq." + QString::number(shared) +
                                             "&user_id=eq." + userId,
                                         client->currentSession()->accessToken);
    ASSERT_EQ(left.array().size(), 1) << left.body.constData();
    const int reads = s->readCount();
    s->rebuild();
    ASSERT_TRUE(answered(s, reads + 1));
    EXPECT_EQ(sum(s->values()), 10);
    EXPECT_EQ(s->values().at(5).toDouble(), 10) << "the 20th";
    EXPECT_EQ(s->values().at(6).toDouble(), 0) << "the 21st: the left wallet's entry is not counted";
}

// Without a network the page says so and reads nothing; the network's return reads.
TEST_F(LineChartPageTest, OfflineAtOpeningSendsNoReadUntilTheNetworkReturns) {
    addEntry("Lunch", 10, "2025-03-20T08:00:00", food);
    connection->set(false);
    ASSERT_TRUE(waitUntil([&] { return connection->matches(false); }));
    router->pushNamed(QStringLiteral("LineChart"));
    page = std::make_unique<QmlTestHelper>();
    ASSERT_TRUE(page->load(kPageUrl)) << page->errors().toStdString();
    auto* s = page->root()->property("pageState").value<LineChartWidgetState*>();
    ASSERT_TRUE(s);
    ASSERT_TRUE(waitUntil([&] { return s->stage() == LineChartWidgetState::Stage::Offline; }));
    page->settle(200);
    EXPECT_EQ(s->readCount(), 0);
    EXPECT_TRUE(page->findShown("lineChartOffline"));
    screenshots("offline");

    connection->set(true);
    ASSERT_TRUE(waitUntil([&] { return s->stage() == LineChartWidgetState::Stage::Content; }));
    EXPECT_EQ(sum(s->values()), 10);
}

}  // namespace
