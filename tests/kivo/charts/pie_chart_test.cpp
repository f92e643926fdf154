/*
 * Checks how category totals become ring sections, and how the chart item answers touches.
 * layout() drops totals that cannot be drawn and gives the rest their angle, colour and badge. The
 * item is fed category maps and turns a touch position into a section index, with -1 for none. The
 * title appears on the touched section.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kivo/charts/pie_chart_geometry.h"
#include "kivo/charts/pie_chart_item.h"

namespace {

QList<PieInput> inputs(const QList<std::optional<double>>& amounts) {
    QList<PieInput> list;
    for (qsizetype i = 0; i < amounts.size(); ++i) list.append({QStringLiteral("C%1").arg(i), amounts[i], QString()});
    return list;
}

}  // namespace

// Zero, negative, unset, NaN and infinite totals are dropped, which here leaves no sum to share
// the ring by.
TEST(PieChartGeometry, NothingPositiveShowsNoChart) {
    EXPECT_TRUE(PieChartGeometry::layout({}, std::nullopt).isEmpty());
    EXPECT_TRUE(PieChartGeometry::layout(inputs({0, -3, std::nullopt, std::numeric_limits<double>::quiet_NaN(),
                                                 std::numeric_limits<double>::infinity()}),
                                         std::nullopt)
                    .isEmpty());
    FLPieChartv2 chart;
    chart.setCategorySums({QVariantMap{{"categoryTitle", "Food"}, {"totalAmount", 0}}});
    EXPECT_FALSE(chart.hasChart());
}

TEST(PieChartGeometry, OneSectionFillsTheRingWithoutGap) {
    const PieLayout one = PieChartGeometry::layout(inputs({12}), std::nullopt);
    ASSERT_EQ(one.sections.size(), 1);
    EXPECT_DOUBLE_EQ(one.sections[0].sweepAngle, 360);
    EXPECT_EQ(one.gap, 0);
    EXPECT_EQ(PieChartGeometry::layout(inputs({1, 1}), std::nullopt).gap, 2);
}

// The 5% limit is inclusive: 4.9 of 100 has no badge, 5 of 100 has one.
TEST(PieChartGeometry, BadgeFromFivePercent) {
    const PieLayout l = PieChartGeometry::layout(inputs({95.1, 4.9}), std::nullopt);
    EXPECT_TRUE(l.sections[0].showsBadge);
    EXPECT_FALSE(l.sections[1].showsBadge);
    EXPECT_TRUE(PieChartGeometry::layout(inputs({95, 5}), std::nullopt).sections[1].showsBadge);
}

TEST(PieChartGeometry, ColoursRepeatAndFade) {
    // Nine colours repeat. The first nine are opaque; from then on opacity is 1 - position / 90,
    // not below 0.6, cut to a whole alpha: position 10 gives 0.8889 × 255 = 226.67, so 226, and 36
    // and 50 both give 153.
    const QList<std::pair<int, int>> alphas{{0, 255}, {8, 255}, {9, 229}, {10, 226}, {11, 223},
                                            {17, 206}, {18, 204}, {27, 178}, {36, 153}, {50, 153}};
    for (const auto& [position, alpha] : alphas) EXPECT_EQ(PieChartGeometry::sectionColor(position).alpha(), alpha) << position;
    // rgb() leaves out the alpha, so the repeated colour compares equal despite its fade.
    EXPECT_EQ(PieChartGeometry::sectionColor(9).rgb(), PieChartGeometry::sectionColor(0).rgb());
    // An unset total among positive ones is skipped; the colours after it shift down.
    const PieLayout l = PieChartGeometry::layout(inputs({5, std::nullopt, 3}), std::nullopt);
    ASSERT_EQ(l.sections.size(), 2);
    EXPECT_EQ(l.sections[1].sourceIndex, 2);
    EXPECT_EQ(l.sections[1].color, PieChartGeometry::sectionColor(1));
    EXPECT_EQ(PieChartGeometry::identity(l), "pie_2_8");
}

// A touch on a section selects it (larger, titled); on the hole or outside it clears.
TEST(PieChartItem, TouchSelectsWhileResting) {
    FLPieChartv2 chart;
    chart.setSize(QSizeF(300, 300));
    chart.setCurrencySymbol("$");
    chart.setCategorySums({QVariantMap{{"categoryTitle", "Food"}, {"totalAmount", 123.6}, {"categoryIcon", "f.png"}},
                           QVariantMap{{"categoryTitle", "Bus"}, {"totalAmount", 123.6}}});
    ASSERT_EQ(chart.sectionCount(), 2);
    EXPECT_EQ(chart.badges().size(), 2);
    // The first section runs clockwise from pointing right: below the centre.
    chart.touchAt(150 + 60, 150 + 10);
    // The point lies about 61 from the centre, inside the ring; y grows downwards, so +10 is in
    // the lower half, which the first of two equal sections fills.
    EXPECT_EQ(chart.touchedIndex(), 0);
    EXPECT_EQ(chart.sectionTitle(0), "Food\n$124");
    EXPECT_EQ(chart.sectionTitle(1), "");
    chart.touchAt(150 + 60, 150 - 10);
    EXPECT_EQ(chart.touchedIndex(), 1);
    chart.touchAt(150 + 10, 150);
    EXPECT_EQ(chart.touchedIndex(), -1) << "the centre hole";
    // Selects again first, so that the -1 after the next touch is a real change.
    chart.touchAt(150 + 60, 150 + 10);
    chart.touchAt(299, 299);
    EXPECT_EQ(chart.touchedIndex(), -1) << "outside the ring";
    chart.touchAt(150 + 60, 150 + 10);
    chart.endTouch();
    EXPECT_EQ(chart.touchedIndex(), -1) << "lifting the finger";
}
