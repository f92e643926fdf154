/*
 * Checks the pure functions behind the commitment page's drawing against formulas written out
 * again in the tests. Each function maps a level or a progress from 0 to 1 to shapes, scales or
 * offsets and is called without a page, clock or painter. The sampled values lie on and between
 * the points where a curve changes its course, so a shifted limit shows up as a wrong number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "app_pages/onboarding/onboarding_commitment/commitment_geometry.h"

// The commitment page's water, rings and celebration moves.
namespace {

// The path's points after its start, as drawn.
QList<QPointF> pointsOf(const QPainterPath& path) {
    // Element 0, the path's moveTo, is included, so in a wave the first surface sample has index
    // 1.
    QList<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i) points.append(path.elementAt(i));
    return points;
}

TEST(CommitmentGeometry, WavesFlattenTowardsEmptyAndTowardsFull) {
    const struct {
        // Strength rises over the lowest 0.08 and falls over the top 0.05: 0.04 / 0.08 = 0.5 and
        // (1 - 0.975) / 0.05 = 0.5.
        double level, strength;
    } cases[] = {{0, 0}, {0.04, 0.5}, {0.08, 1}, {0.5, 1}, {0.95, 1}, {0.975, 0.5}, {1, 0}};
    for (const auto& c : cases) EXPECT_NEAR(waveStrength(c.level), c.strength, 1e-12) << c.level;
}

TEST(CommitmentGeometry, TheWaterFrameSamplesEveryTwoPixelsAroundTheSurfaceLine) {
    EXPECT_TRUE(waterFrame({200, 200}, 0, 0.3).frontWave.isEmpty()) << "nothing when empty";

    const double level = 0.5, phase = 0.25;
    const WaterFrame frame = waterFrame({200, 200}, level, phase);
    const QList<QPointF> back = pointsOf(frame.backWave);
    // (0, H), 101 samples, (W, H), and the close back to the start.
    ASSERT_EQ(back.size(), 1 + 101 + 1 + 1);
    EXPECT_EQ(back.first(), QPointF(0, 200));
    // Level 0.5 puts the surface at y = 100, and phase 0.25 makes phi a quarter turn, so the first
    // sample lies at 100 + 7 = 107. Index 51 is the sample at x = 2 * 50 = 100.
    const double phi = 2 * std::numbers::pi * phase;
    EXPECT_NEAR(back[1].y(), 100 + 7 * std::sin(phi), 1e-9);
    EXPECT_NEAR(back[51].x(), 100, 1e-12);
    EXPECT_NEAR(back[51].y(), 100 + 7 * std::sin(2 * std::numbers::pi * 100 / 220 + phi), 1e-9);

    const QList<QPointF> front = pointsOf(frame.frontWave);
    const QList<QPointF> crest = pointsOf(frame.crest);
    ASSERT_EQ(crest.size(), 101);
    for (int i = 0; i < 101; ++i) {
        const double x = 2.0 * i;
        // The front wave lies 3 px lower than the back one, and its phase has the opposite sign,
        // so the two travel against each other.
        const double y = 103 + 5 * std::sin(2 * std::numbers::pi * x / 150 - 1.3 * phi + 0.8);
        ASSERT_NEAR(crest[i].y(), y, 1e-9) << x;
        ASSERT_EQ(front[i + 1], crest[i]) << "the crest is the front wave's top line";
    }
    EXPECT_NEAR(frame.crestOpacity, 0.35, 1e-12);

    // Full: flat at the top, the crest gone.
    const WaterFrame full = waterFrame({200, 200}, 1, phase);
    // Only the 3 px offset is left, as the wave strength is 0 at level 1.
    for (const QPointF& p : pointsOf(full.crest)) ASSERT_NEAR(p.y(), 3, 1e-9);
    EXPECT_NEAR(full.crestOpacity, 0, 1e-12);
}

TEST(CommitmentGeometry, RingsStartEvery018AndGrowAndFadeOut) {
    EXPECT_TRUE(rippleRings({380, 380}, 0).isEmpty());

    QList<RippleRing> rings = rippleRings({380, 380}, 1e-9);
    ASSERT_EQ(rings.size(), 1);
    EXPECT_NEAR(rings[0].radius, 100, 1e-6);
    EXPECT_EQ(rings[0].alpha, 140);
    EXPECT_NEAR(rings[0].strokeWidth, 3, 1e-6);

    // Rings start at 0, 0.18 and 0.36 and last 0.7. At 0.35 the first is at 0.35 / 0.7 = 0.5 and
    // the third has not begun. Its alpha is 0.5 * 0.55 * 255 = 70.1, rounded to 70.
    rings = rippleRings({380, 380}, 0.35);  // the first ring half-way, the second begun
    ASSERT_EQ(rings.size(), 2);
    EXPECT_NEAR(rings[0].radius, 100 + 86 * (1 - std::pow(0.5, 3)), 1e-9);
    EXPECT_EQ(rings[0].alpha, 70);
    EXPECT_NEAR(rings[0].strokeWidth, 2.1, 1e-9);

    rings = rippleRings({380, 380}, 1);  // only the third is still there at the end
    ASSERT_EQ(rings.size(), 1);
    // The first two rings ended at 0.7 and 0.88. The third has run 1 - 0.36 = 0.64 of its 0.7.
    const double t = 0.64 / 0.7;
    EXPECT_NEAR(rings[0].radius, 100 + 86 * (1 - std::pow(1 - t, 3)), 1e-9);
    EXPECT_EQ(rings[0].alpha, int(std::lround((1 - t) * 0.55 * 255)));
}

TEST(CommitmentGeometry, TheCelebrationPopsJumpsAndPulsesAndRestsAtZero) {
    const struct {
        double v, robotScale, robotY, circleScale;
    } cases[] = {
        {0, 1, 0, 1},
        {0.125, 1.15, -12 * std::sin(std::numbers::pi * 0.125 / 0.65), 1 + 0.08 * std::sin(std::numbers::pi * 0.25)},
        {0.25, 1.3, -12 * std::sin(std::numbers::pi * 0.25 / 0.65), 1.08},
        {0.325, 1.3 - 0.3 * 0.075 / 0.35, -12, 1 + 0.08 * std::sin(std::numbers::pi * 0.65)},
        {0.6, 1, -12 * std::sin(std::numbers::pi * 0.6 / 0.65), 1},
        {0.65, 1, 0, 1},
        {1, 1, 0, 1},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(robotCelebrationScale(c.v), c.robotScale, 1e-9) << c.v;
        EXPECT_NEAR(robotCelebrationOffsetY(c.v), c.robotY, 1e-9) << c.v;
        EXPECT_NEAR(circleCelebrationScale(c.v), c.circleScale, 1e-9) << c.v;
    }
}

TEST(CommitmentGeometry, TheFillEasesInAndOut) {
    EXPECT_DOUBLE_EQ(commitmentEaseInOut(0), 0);
    EXPECT_DOUBLE_EQ(commitmentEaseInOut(1), 1);
    EXPECT_NEAR(commitmentEaseInOut(0.5), 0.5, 1e-6);
    EXPECT_LT(commitmentEaseInOut(0.1), 0.1) << "slow at first";
    EXPECT_GT(commitmentEaseInOut(0.9), 0.9) << "slow near full";
    EXPECT_GT(commitmentEaseOut(0.1), 0.1) << "the rewind starts fast";
}

}  // namespace
