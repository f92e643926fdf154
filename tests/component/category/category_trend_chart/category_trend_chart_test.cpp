/*
 * Checks how the trend chart turns the app's selected period into months, asks its loader for
 * rows, sums them per month and pages through time, and then the geometry that places and hits the
 * bars. The chart tests pin the clock to 10 July 2024 and set the app state before open() creates
 * a chart, since a chart takes its period when it starts. The loader notes the bounds it was asked
 * for and returns the test's rows unfiltered, so leaving out other months and types is the chart's
 * own work. Loads are asynchronous, so totals are read after settle().
 */
#include <gtest/gtest.h>

#include <QJsonObject>
#include <qcoro/qcorotimer.h>

#include "app_state.h"
#include "component/category/category_trend_chart/category_trend_chart_widget_state.h"
#include "data_root_fixture.h"
#include "event_loop.h"
#include "kivo/charts/bar_chart_geometry.h"
#include "kivo/util/clock.h"

// The trend sheet's months, totals, average and paging over a loader that records
// what it was asked for and answers with the test's rows, on a pinned day.
namespace {

QDateTime day(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); }

InputViewRow entry(const QString& date, double amount, const QString& type = QStringLiteral("Expense")) {
    // Both type fields get the same value, so a test that passes "Income" makes the row differ
    // from an expense chart whichever of them is compared.
    return InputViewRow(QJsonObject{{"date", date}, {"amount", amount}, {"category_type", type},
                                    {"type", type}, {"wallet_currency_code", "USD"}});
}

class CategoryTrendTest : public DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        FFAppState& s = FFAppState::instance();
        // The app state is a singleton, so the values the chart reads are set again for each test
        // and do not leak from one to the next.
        s.setMultipleWalletMode(false);
        s.setCurrentWalletIdList({1});
        s.setHomePageSelectedStats(1);
        s.setSelectedMonthState(day(2024, 7, 1));
        s.setSelectedYearState(day(2024, 1, 1));
        pinToday(QDate(2024, 7, 10));
    }
    // Noon keeps the pinned moment well inside the day, away from the midnight edges of the
    // ranges.
    void pinToday(QDate today) { Clock::install(std::make_unique<FixedClock>(QDateTime(today, QTime(12, 0)))); }

    // A chart whose loader answers with `rows`, started and settled.
    void open(std::optional<QString> type = QStringLiteral("Expense"), std::optional<int> monthStart = 1) {
        chart = std::make_unique<CategoryTrendChartWidgetState>();
        CategoryTrendChartWidgetState::Loader loader = [this](QDateTime start, QDateTime end) {
            asked.append({start, end});
            return answer(rows);
        };
        // The source has to be in place before start(), because starting triggers the first load.
        chart->setSource(std::move(loader), type, monthStart);
        chart->start();
        settle();
    }
    // The rows are taken by value, so the coroutine owns its copy and a test may replace rows
    // while a load is still under way.
    static QCoro::Task<QList<InputViewRow>> answer(QList<InputViewRow> rows) { co_return rows; }
    void settle() { ASSERT_TRUE(waitUntil([&] { return chart->idle(); })); }
    QList<QDate> expectedStarts(int y, int m, int d, int n) {
        QList<QDate> out;
        // Starts are one calendar month apart: 25 January 2024 with n = 6 gives 25 January up to
        // 25 June.
        for (int i = 0; i < n; ++i) out.append(QDate(y, m, d).addMonths(i));
        return out;
    }

    QList<InputViewRow> rows;
    QList<std::pair<QDateTime, QDateTime>> asked;
    std::unique_ptr<CategoryTrendChartWidgetState> chart;
};

// The range and months follow the period the app shows.
TEST_F(CategoryTrendTest, StartsOnTheAppsPeriod) {
    struct Case {
        const char* what;
        int kind;
        std::optional<int> monthStart;
        TrendRange range;
        QList<QDate> starts;
        std::pair<QDateTime, QDateTime> bounds;
        bool canGoNext;
    };
    // The selected year is 2023 while today is in 2024, so the year case has a later year to page
    // to and canGoNext is true there.
    FFAppState::instance().setSelectedYearState(day(2023, 1, 1));
    const QList<Case> cases = {
        {"a year", 4, 1, TrendRange::Year, expectedStarts(2023, 1, 1, 12), {day(2023, 1, 1), day(2023, 12, 31)}, true},
        {"a day, months from the 25th", 1, 25, TrendRange::SixMonths, expectedStarts(2024, 1, 25, 6),
         {day(2024, 1, 25), day(2024, 7, 24)}, false},
        {"all time", 5, 1, TrendRange::SixMonths, expectedStarts(2024, 2, 1, 6), {day(2024, 2, 1), day(2024, 7, 31)}, false},
        {"a month", 3, 1, TrendRange::SixMonths, expectedStarts(2024, 2, 1, 6), {day(2024, 2, 1), day(2024, 7, 31)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FFAppState::instance().setHomePageSelectedStats(c.kind);
        // The list of requests grows across charts, so it is emptied to prove that starting one
        // chart makes exactly one load.
        asked.clear();
        open(QStringLiteral("Expense"), c.monthStart);
        EXPECT_EQ(chart->range(), c.range);
        EXPECT_EQ(chart->periodStarts(), c.starts);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked.first(), c.bounds);
        EXPECT_EQ(chart->canGoNext(), c.canGoNext);
    }
    FFAppState::instance().setHomePageSelectedStats(3);
    // The chosen month overrides today: March 2024 closes the six months, so the first is October
    // 2023 although the clock says July.
    FFAppState::instance().setSelectedMonthState(day(2024, 3, 1));
    open();
    EXPECT_EQ(chart->periodStarts().last(), QDate(2024, 3, 1)) << "the app's month ends the range";
    EXPECT_EQ(chart->pageMonths().last().toBool(), true);
    EXPECT_EQ(chart->pageMonths().first().toBool(), false);
    EXPECT_EQ(chart->rangeLabel(), QString::fromUtf8("Oct 2023 – Mar 2024"));
}

// Leading empty months and the running month are left out of the mean; the axis
// stands 15 % above the highest bar; another type's rows and rows outside the range
// do not count; negative months show as 0.
TEST_F(CategoryTrendTest, TotalsAndTheMeanOfTheFinishedMonths) {
    // For February to July, April gets 300 and July 60. The 999 is income, 1 August and 31 January
    // lie outside, and May's -20 is shown as 0.
    rows = {entry("2024-04-10T09:00:00", 300), entry("2024-07-02T09:00:00", 60),
            entry("2024-04-11T09:00:00", 999, "Income"), entry("2024-08-01T09:00:00", 500),
            entry("2024-01-31T23:00:00", 70), entry("2024-05-03T09:00:00", -20)};
    open();
    EXPECT_EQ(chart->totals(), (QList<double>{0, 0, 300, 0, 0, 60}));
    ASSERT_TRUE(chart->hasAverage());
    // February and March are leading empty months and July is still running, so April, May and
    // June remain: (300 + 0 + 0) / 3 = 100. May enters as 0; with -20 the mean would be about
    // 93.3.
    EXPECT_DOUBLE_EQ(chart->averageValue(), 100);
    EXPECT_EQ(chart->averageText(), "$100");
    // 300 * 1.15 = 345.
    EXPECT_DOUBLE_EQ(BarChartGeometry::axisTop(chart->totals(), chart->averageValue()), 345);
    EXPECT_EQ(chart->rangeLabel(), QString::fromUtf8("Feb – Jul 2024"));
    EXPECT_FALSE(chart->income());

    rows = {entry("2024-07-02T09:00:00", 60)};
    chart->setRange(int(TrendRange::TwelveMonths));
    settle();
    EXPECT_FALSE(chart->hasAverage()) << "only the running month has spending";
    // With no value above 0 the axis still gets a height of 1, so bar heights are never divided by
    // zero.
    EXPECT_DOUBLE_EQ(BarChartGeometry::axisTop({0, 0}, std::nullopt), 1);

    // The year counts its last evening in December.
    FFAppState::instance().setSelectedYearState(day(2023, 1, 1));
    rows = {entry("2023-12-31T23:30:00", 40), entry("2023-01-01T00:00:00", 10)};
    chart->setRange(int(TrendRange::Year));
    settle();
    // The rows are all from 2023, and the changed app state does not move a chart that is already
    // running, so January 2024 stays empty until step(-1).
    EXPECT_EQ(chart->totals().first(), 0) << "the year stays the one the chart started on (2024)";
    chart->step(-1);
    settle();
    EXPECT_EQ(chart->rangeLabel(), "2023");
    // The requested range ends at midnight of 31 December, yet a row at 23:30 that evening counts:
    // the last day is included whole.
    EXPECT_EQ(chart->totals().last(), 40);
    EXPECT_EQ(chart->totals().first(), 10);
}

// Paging moves by whole ranges but never past the current period; the range kept its
// months while the year was shown.
TEST_F(CategoryTrendTest, PagingStopsAtTheCurrentPeriod) {
    open();
    chart->setRange(int(TrendRange::TwelveMonths));
    settle();
    EXPECT_EQ(chart->periodStarts().last(), QDate(2024, 7, 1));
    EXPECT_FALSE(chart->canGoNext());
    // The months change at once, before the load answers, so the starts can be checked between
    // steps without settling.
    chart->step(-1);
    EXPECT_EQ(chart->periodStarts().last(), QDate(2023, 7, 1));
    chart->setRange(int(TrendRange::SixMonths));
    EXPECT_EQ(chart->periodStarts().first(), QDate(2023, 2, 1)) << "the same last month";
    chart->step(1);
    // Six months on from February to July 2023 is August 2023 to January 2024, which is still
    // before the current July.
    EXPECT_EQ(chart->periodStarts().last(), QDate(2024, 1, 1));
    EXPECT_TRUE(chart->canGoNext());
    chart->setRange(int(TrendRange::TwelveMonths));
    // A full step from January 2024 would end in January 2025; it is cut back to July 2024.
    chart->step(1);
    EXPECT_EQ(chart->periodStarts().last(), QDate(2024, 7, 1)) << "stops at the current period, not half a year beyond";
    chart->step(-1);
    chart->setRange(int(TrendRange::Year));
    chart->setRange(int(TrendRange::TwelveMonths));
    EXPECT_EQ(chart->periodStarts().last(), QDate(2023, 7, 1)) << "kept across the year";
    settle();
}

// A tap shows a bar's total, a second hides it, another bar moves it; a load clears it.
// Only the newest load is shown.
TEST_F(CategoryTrendTest, TooltipToggleAndTheNewestLoadWins) {
    rows = {entry("2024-06-03T09:00:00", 42)};
    open(QStringLiteral("Income"));
    EXPECT_TRUE(chart->income());
    EXPECT_EQ(chart->totals(), (QList<double>{0, 0, 0, 0, 0, 0})) << "expense rows of an income category";
    open(std::nullopt);
    // The months run from February, so index 4 is June, the month of the 42.
    EXPECT_EQ(chart->totals()[4], 42) << "no type: every row counts";
    chart->toggleBar(4);
    EXPECT_EQ(chart->selectedBarText(), "$42");
    chart->toggleBar(4);
    EXPECT_EQ(chart->selectedBar(), -1);
    chart->toggleBar(4);
    chart->toggleBar(1);
    EXPECT_EQ(chart->selectedBar(), 1);
    // Changing the range starts a load, and the selected index would point at a different month
    // among twelve bars.
    chart->setRange(int(TrendRange::TwelveMonths));
    EXPECT_EQ(chart->selectedBar(), -1);

    // A slow first load that answers after a second one is ignored.
    auto slow = std::make_shared<bool>(true);
    chart = std::make_unique<CategoryTrendChartWidgetState>();
    // The flag is shared and read before the first wait: the first call sees true and sleeps, the
    // second sees false and answers at once. After the sleep the coroutine uses just its own local
    // late.
    CategoryTrendChartWidgetState::Loader loader = [slow](QDateTime, QDateTime) -> QCoro::Task<QList<InputViewRow>> {
        const bool late = *slow;
        *slow = false;
        if (late) co_await QCoro::sleepFor(std::chrono::milliseconds(200));
        co_return QList<InputViewRow>{late ? entry("2024-07-02T09:00:00", 1) : entry("2024-07-02T09:00:00", 2)};
    };
    chart->setSource(std::move(loader), std::nullopt, 1);
    chart->start();
    // This second load begins while the first still sleeps; it answers 2, and the first will
    // answer 1.
    chart->setRange(int(TrendRange::TwelveMonths));
    settle();
    EXPECT_EQ(chart->totals().last(), 2);
    // The condition never holds, so this simply runs the event loop for 300 ms, longer than the
    // 200 ms sleep, which gives the old answer time to arrive.
    waitUntil([] { return false; }, 300);
    EXPECT_EQ(chart->totals().last(), 2) << "the older answer came later";
}

// Bars spread evenly with wide bars for six; a release within 4 of a bar picks it.
TEST(BarChartGeometry, BarsAndTheirHits) {
    const QSizeF size(300, 204);
    const QList<double> values{0, 50, 100};
    const double top = BarChartGeometry::axisTop(values, std::nullopt);
    const QRectF tall = BarChartGeometry::barRect(size, 3, 2, 100, top);
    EXPECT_DOUBLE_EQ(tall.width(), 22);
    EXPECT_DOUBLE_EQ(tall.bottom(), 180);
    // The axis top is 115, so the bar of 100 fills 100 / 115 of the 180 above the foot, about
    // 156.5. The remaining 24 of the 204 lie below the bars.
    EXPECT_NEAR(tall.height(), 180 / 1.15, 1e-9);
    EXPECT_DOUBLE_EQ(BarChartGeometry::barWidth(12), 12);
    EXPECT_EQ(BarChartGeometry::barAt(size, values, top, tall.center()), 2);
    EXPECT_EQ(BarChartGeometry::barAt(size, values, top, QPointF(tall.right() + 3.5, tall.center().y())), 2);
    EXPECT_EQ(BarChartGeometry::barAt(size, values, top, QPointF(tall.right() + 5, tall.center().y())), std::nullopt);
    const QRectF empty = BarChartGeometry::barRect(size, 3, 0, 0, top);
    // A bar of 0 has no height, so its hit area is just the margin around the foot at 180: 178 is
    // 2 away and hits, 100 is 80 away and misses.
    EXPECT_EQ(BarChartGeometry::barAt(size, values, top, QPointF(empty.center().x(), 178)), 0) << "a bar of 0 near its foot";
    EXPECT_EQ(BarChartGeometry::barAt(size, values, top, QPointF(empty.center().x(), 100)), std::nullopt);
    // Equal spaces between the bars and at both ends.
    const double space = (300 - 3 * 22) / 4.0;
    // Three bars of 22 leave 234, shared by four gaps of 58.5, so the first bar starts at 58.5 and
    // the last ends at 241.5.
    EXPECT_DOUBLE_EQ(empty.left(), space);
    EXPECT_DOUBLE_EQ(tall.right(), 300 - space);
}

}  // namespace
