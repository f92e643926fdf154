/*
 * Checks the line chart in two layers: the geometry, which turns dates and values into points,
 * labels, an axis and a curve, and the chart item, which holds such points and formats their
 * texts. preparePoints() comes first, and the date label and axis functions read its result. The
 * curve and nearest-point checks work on plain positions instead. The item takes its lists as
 * QVariantList, so the helpers convert typed lists for it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kivo/charts/line_chart_geometry.h"
#include "kivo/charts/line_chart_item.h"

namespace {

// addDays() steps the calendar date, so the entries are local midnights even where a day is not 24
// hours long.
QList<QDateTime> daysFrom(QDate first, int n) {
    QList<QDateTime> dates;
    for (int i = 0; i < n; ++i) dates.append(QDateTime(first.addDays(i), QTime(0, 0)));
    return dates;
}

QVariantList variants(const QList<QDateTime>& dates) {
    QVariantList list;
    for (const QDateTime& d : dates) list.append(d);
    return list;
}

QVariantList variants(const QList<double>& values) {
    QVariantList list;
    for (double v : values) list.append(v);
    return list;
}

QList<int> labelledSlots(LineChartKind kind, int n) {
    QList<int> labelled;
    for (int i = 0; i < n; ++i)
        if (LineChartGeometry::showsDateLabel(kind, i, n)) labelled.append(i);
    return labelled;
}

}  // namespace

// A point needs both a date and a value, so 7 dates with 6 values give an empty list rather than 6
// points. x is the slot number, not a time.
TEST(LineChartGeometry, MismatchedOrEmptyListsGiveNoPoints) {
    EXPECT_TRUE(LineChartGeometry::preparePoints(daysFrom(QDate(2025, 3, 3), 7), QList<double>(6, 1.0)).isEmpty());
    EXPECT_TRUE(LineChartGeometry::preparePoints({}, {}).isEmpty());
    const QList<ChartPoint> points = LineChartGeometry::preparePoints(daysFrom(QDate(2025, 3, 3), 2), {std::nan(""), 3});
    ASSERT_EQ(points.size(), 2);
    EXPECT_EQ(points[0].value, 0) << "NaN reads as 0";
    EXPECT_EQ(points[1].x, 1);
}

// Labels fall on a fixed step, 7 for a month and 3 for a year, and on the last slot. Slot 28 of a
// 31-day month has none, as it would stand two slots from the last label at 30.
TEST(LineChartGeometry, DateLabelSlots) {
    EXPECT_EQ(labelledSlots(LineChartKind::Week, 7), (QList<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(labelledSlots(LineChartKind::Month, 31), (QList<int>{0, 7, 14, 21, 30}));
    EXPECT_EQ(labelledSlots(LineChartKind::Month, 28), (QList<int>{0, 7, 14, 21, 27}));
    EXPECT_EQ(labelledSlots(LineChartKind::Year, 12), (QList<int>{0, 3, 6, 9, 11}));
    EXPECT_FALSE(LineChartGeometry::showsDateLabel(LineChartKind::Week, 7, 7));
}

// 31 days from 15 January end on 14 February, so slots 0 and 30 carry a month name; slot 7, 22
// January, shows the day alone.
TEST(LineChartGeometry, MonthEndsNameTheirMonthOnlyAcrossMonths) {
    const QList<ChartPoint> across =
        LineChartGeometry::preparePoints(daysFrom(QDate(2025, 1, 15), 31), QList<double>(31, 0.0));
    EXPECT_EQ(LineChartGeometry::dateLabel(LineChartKind::Month, across, 0, "en"), "15 Jan");
    EXPECT_EQ(LineChartGeometry::dateLabel(LineChartKind::Month, across, 30, "en"), "14 Feb");
    EXPECT_EQ(LineChartGeometry::dateLabel(LineChartKind::Month, across, 7, "en"), "22");
    const QList<ChartPoint> within = LineChartGeometry::preparePoints(daysFrom(QDate(2025, 3, 1), 31), QList<double>(31, 0.0));
    EXPECT_EQ(LineChartGeometry::dateLabel(LineChartKind::Month, within, 0, "en"), "1");
    EXPECT_EQ(LineChartGeometry::dateLabel(LineChartKind::Month, within, 30, "en"), "31");
    EXPECT_EQ(LineChartGeometry::dateLabel(LineChartKind::Week, within, 0, "en"), "Sat");
    // The year's axis label ignores the given locale, while the tooltip after it follows the same
    // one: Mar against mars.
    EXPECT_EQ(LineChartGeometry::dateLabel(LineChartKind::Year, within, 0, "fr"), "Mar") << "months in the default locale";
    EXPECT_EQ(LineChartGeometry::tooltipDate(LineChartKind::Year, QDateTime(QDate(2025, 3, 1), QTime()), "fr"), "mars 2025");
}

// The top label is never drawn, the base one is; the year's axis tops at its largest
// value (1 when all are 0).
TEST(LineChartGeometry, ValueAxis) {
    const QList<ChartPoint> flat = LineChartGeometry::preparePoints(daysFrom(QDate(2025, 1, 1), 12), QList<double>(12, 0.0));
    EXPECT_EQ(LineChartGeometry::yearAxisTop(flat), 1);
    const ValueAxis yearAxis = LineChartGeometry::valueAxis(flat, LineChartGeometry::yearAxisTop(flat));
    EXPECT_EQ(yearAxis.top, 1);
    ASSERT_FALSE(yearAxis.labelValues.isEmpty());
    EXPECT_EQ(yearAxis.labelValues.first(), 0);
    const QList<ChartPoint> points = LineChartGeometry::preparePoints(daysFrom(QDate(2025, 1, 1), 3), {0, 100, -20});
    // Without a given top the axis takes the largest value, here 100; the -20 does not extend it
    // below 0.
    const ValueAxis axis = LineChartGeometry::valueAxis(points, std::nullopt);
    EXPECT_EQ(axis.top, 100);
    EXPECT_EQ(axis.labelValues.first(), 0);
    EXPECT_LT(axis.labelValues.last(), 100);
    // A negative amount sits on the base line.
    const QRectF area(0, 0, 100, 100);
    EXPECT_EQ(LineChartGeometry::pointPosition(points[2], 3, axis.top, area).y(), area.bottom());
}

// Every piece of the curve stays between its two ends' heights.
TEST(LineChartGeometry, CurveNeverOvershoots) {
    // Peaks, a dip and a level end: on the last piece both ends are at 100, so the curve there has
    // no room to bend.
    const QList<QPointF> at{{0, 100}, {10, 0}, {20, 100}, {30, 90}, {40, 100}, {50, 100}};
    for (const CurveSegment& s : LineChartGeometry::curve(at)) {
        const double low = std::min(s.from.y(), s.to.y());
        const double high = std::max(s.from.y(), s.to.y());
        for (double t = 0; t <= 1.0; t += 0.05) {
            const double u = 1 - t;
            const double y = u * u * u * s.from.y() + 3 * u * u * t * s.control1.y() + 3 * u * t * t * s.control2.y() +
                             t * t * t * s.to.y();
            EXPECT_GE(y, low - 1e-9);
            EXPECT_LE(y, high + 1e-9);
        }
    }
    // The distance is taken along x: 14 is 4 from the point at 10 and 6 from the one at 20, while
    // 61 is 11 from the last point.
    EXPECT_EQ(LineChartGeometry::pointNear(at, 14), 1);
    EXPECT_EQ(LineChartGeometry::pointNear(at, 15.5), 2) << "the nearest one";
    EXPECT_EQ(LineChartGeometry::pointNear(at, 61), std::nullopt) << "none within 10";
}

// Short form labels, the tooltip with the symbol before or after the amount, and the
// points re-prepared only for new lists.
TEST(LineChartItem, LabelsTooltipsAndPreparation) {
    FLLineChartWeek chart;
    chart.setSize(QSizeF(350, 300));
    chart.setDates(variants(daysFrom(QDate(2025, 3, 3), 7)));
    chart.setValues(variants(QList<double>{0, 1500, 2000, -200, 0, 0, 0}));
    ASSERT_EQ(chart.pointCount(), 7);
    chart.setShortForm(true);
    chart.setCurrencySymbol("$");
    EXPECT_TRUE(chart.valueLabels().contains("1.5K"));
    EXPECT_FALSE(chart.valueLabels().contains("2K")) << "the top label is never drawn";
    EXPECT_EQ(chart.tooltipText(1), "4 Mar\n$1.5K");
    EXPECT_EQ(chart.tooltipText(3), "6 Mar\n$-0.2K") << "the tooltip keeps a negative amount";
    const int prepared = chart.preparedCount();
    chart.setCurrencyAfter(true);
    EXPECT_EQ(chart.tooltipText(1), "4 Mar\n1.5K$");
    EXPECT_EQ(chart.preparedCount(), prepared) << "formats alone do not prepare the points again";
    // A list with the same contents still counts as new, so the count goes up by one.
    chart.setValues(variants(QList<double>{0, 1500, 2000, -200, 0, 0, 0}));
    EXPECT_EQ(chart.preparedCount(), prepared + 1);
    chart.setValues(variants(QList<double>(6, 1.0)));
    EXPECT_EQ(chart.pointCount(), 0) << "7 dates and 6 values: the empty box";
}
