/*
 * Checks the chart's geometry functions on a fixed size of 350 by 360, then steps the chart's
 * state by hand, without a window. Time moves only through the fixed clock, and the state takes
 * notice of it when tick() is called, so each advance is followed by a tick before anything is
 * checked.
 */
#include <gtest/gtest.h>

#include <QLineF>

#include "app_pages/onboarding/on_boarding_motivational1/savings_comparison_chart_state.h"
#include "app_pages/onboarding/on_boarding_motivational1/savings_comparison_geometry.h"
#include "kivo/util/clock.h"

// The savings chart's shapes and its run on a test clock.
namespace {

double lengthOf(const QList<QPointF>& points) {
    double total = 0;
    for (qsizetype i = 1; i < points.size(); ++i) total += QLineF(points[i - 1], points[i]).length();
    return total;
}

TEST(SavingsComparisonGeometry, TheCurvesSpanThePlotAreaFromDay0ToDay90) {
    const QRectF plot = savingsPlotArea({350, 360});
    // The plot is 326 wide and 296 high. Since y grows downwards, a share of 0 lies at y = 334 and
    // a share of 1 at y = 38.
    EXPECT_EQ(plot, QRectF(QPointF(14, 38), QPointF(340, 334)));

    const QList<QPointF> with = savingsCurve(withDovraShare, plot);
    const QList<QPointF> without = savingsCurve(withoutDovraShare, plot);
    ASSERT_EQ(with.size(), 65);
    ASSERT_EQ(without.size(), 65);
    EXPECT_EQ(with.first(), QPointF(14, 334));
    EXPECT_EQ(with.last(), QPointF(340, 38));
    // Without the app the curve ends at 40 % of the plot's height: 2.5 times less.
    EXPECT_NEAR(334 - without.last().y(), 0.4 * 296, 1e-9);
    // A share outside 0 to 1 is held to the plot area.
    const QList<QPointF> high = savingsCurve([](double) { return 2.0; }, plot);
    // Unclamped, a share of 2 would lie at 334 - 2 * 296 = -258, far above the plot.
    EXPECT_EQ(high[10].y(), 38);
}

TEST(SavingsComparisonGeometry, APartOfACurveIsThatShareOfItsLength) {
    const QList<QPointF> curve = savingsCurve(withDovraShare, savingsPlotArea({350, 360}));
    EXPECT_TRUE(partialPolyline(curve, 0).isEmpty());
    EXPECT_EQ(partialPolyline(curve, 1), curve);
    for (double share : {0.1, 0.5, 0.93}) {
        const QList<QPointF> part = partialPolyline(curve, share);
        // The share is one of length, not of the number of points, so the cut may fall inside a
        // segment.
        EXPECT_NEAR(lengthOf(part), share * lengthOf(curve), 1e-6) << share;
        EXPECT_EQ(part.first(), curve.first());
    }
}

TEST(SavingsComparisonChart, OnATestClockTheCurvesEndAt1550MsAndTheLabelsAt1950) {
    auto owned = std::make_unique<FixedClock>(QDateTime(QDate(2025, 5, 1), QTime(9, 0), Qt::UTC));
    FixedClock* clock = owned.get();
    Clock::install(std::move(owned));

    SavingsComparisonChartState chart;
    chart.tick();  // before the first frame nothing runs
    EXPECT_FALSE(chart.started());
    chart.firstFrameShown();
    chart.tick();
    EXPECT_DOUBLE_EQ(chart.curveProgress(), 0);
    EXPECT_DOUBLE_EQ(chart.labelOpacity(), 0);

    clock->advanceMs(349);
    chart.tick();
    EXPECT_FALSE(chart.started());

    // The wait ends at exactly 350 ms. Progress counts from that moment, so the chart has started
    // but is still at 0.
    clock->advanceMs(1);
    chart.tick();
    EXPECT_TRUE(chart.started());
    EXPECT_DOUBLE_EQ(chart.curveProgress(), 0);

    clock->advanceMs(1199);  // 1549 ms after the first frame
    chart.tick();
    EXPECT_LT(chart.curveProgress(), 1);
    clock->advanceMs(1);
    chart.tick();
    EXPECT_DOUBLE_EQ(chart.curveProgress(), 1);
    // The labels are already partly visible when the curves end, so their fade overlaps the end of
    // the curves' run.
    EXPECT_GT(chart.labelOpacity(), 0);
    EXPECT_LT(chart.labelOpacity(), 1);

    clock->advanceMs(400);
    chart.tick();
    EXPECT_DOUBLE_EQ(chart.labelOpacity(), 1);

    // Hidden before its wait is over, a chart never starts.
    SavingsComparisonChartState left;
    left.firstFrameShown();
    clock->advanceMs(300);
    // Hidden at 300 ms, 50 ms before the start. The tick at 2300 ms shows that the wait was
    // dropped and not merely paused.
    left.hidden();
    clock->advanceMs(2000);
    left.tick();
    EXPECT_FALSE(left.started());
    EXPECT_DOUBLE_EQ(left.curveProgress(), 0);
    Clock::install(nullptr);
}

}  // namespace
