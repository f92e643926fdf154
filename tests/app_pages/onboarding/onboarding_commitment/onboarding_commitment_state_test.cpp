/*
 * Drives a press-and-hold step directly, without its page, on a fixed clock that the tests advance
 * by hand. Each move of the clock is followed by a tick, and the tests then read the fill, the
 * committed flag and the celebration. Haptic counts and analytics events show how often a press or
 * a completion took effect. The clock and the haptic counter are shared by the whole process, so
 * the fixture prepares both before it builds the step.
 */
#include <gtest/gtest.h>

#include "analytics_watch.h"
#include "app_pages/onboarding/onboarding_commitment/commitment_geometry.h"
#include "app_pages/onboarding/onboarding_commitment/onboarding_commitment_widget_state.h"
#include "kivo/util/clock.h"
#include "kivo/widgets/haptic_feedback.h"

// The hold, the rewind and the completion of the commitment step on a test clock.
namespace {

class OnboardingCommitmentStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto owned = std::make_unique<FixedClock>(QDateTime(QDate(2025, 5, 1), QTime(9, 0), Qt::UTC));
        // The raw pointer is taken before the move, because ownership then passes to Clock and the
        // tests still need to advance it.
        clock = owned.get();
        Clock::install(std::move(owned));
        HapticFeedback::instance().resetCounts();
        step = std::make_unique<OnboardingCommitmentWidgetState>();
    }
    void TearDown() override {
        // The step is destroyed while the test clock is still installed.
        step.reset();
        Clock::install(nullptr);
    }
    // The whole interval is covered by a single tick, so the results must follow from the elapsed
    // time and not from the number of ticks.
    void after(qint64 ms) {
        clock->advanceMs(ms);
        step->tick();
    }
    int completions() const { return analytics.count("onboarding_completed"); }

    FixedClock* clock = nullptr;
    AnalyticsWatch analytics;
    std::unique_ptr<OnboardingCommitmentWidgetState> step;
};

TEST_F(OnboardingCommitmentStateTest, AReleaseAfter1500MsDrainsToEmptyOver500Ms) {
    step->holdStart();
    EXPECT_TRUE(step->isPressed());
    EXPECT_EQ(HapticFeedback::instance().count(HapticFeedback::Impact::Medium), 1);
    after(1000);
    EXPECT_NEAR(step->fillValue(), 0.5, 1e-9);
    EXPECT_NEAR(step->fillLevel(), 0.5, 1e-6) << "half-way on the eased curve too";
    after(500);
    EXPECT_NEAR(step->fillValue(), 0.75, 1e-9);
    EXPECT_NEAR(step->fillLevel(), commitmentEaseInOut(0.75), 1e-12);

    step->holdEnd();
    EXPECT_FALSE(step->isPressed());
    after(250);
    EXPECT_GT(step->fillValue(), 0);
    // Half the rewind time has passed. A linear rewind would stand at 0.375, so anything below
    // that shows the faster start.
    EXPECT_LT(step->fillValue(), 0.75 / 2) << "the rewind eases out: most of it comes first";
    after(250);
    EXPECT_DOUBLE_EQ(step->fillValue(), 0);
    EXPECT_DOUBLE_EQ(step->fillLevel(), 0);
    after(5000);
    EXPECT_FALSE(step->isCommitted());
    EXPECT_EQ(completions(), 0);
}

TEST_F(OnboardingCommitmentStateTest, PressingAgainMidRewindGoesOnFromTheLevelReached) {
    step->holdStart();
    after(1000);
    step->holdEnd();
    after(100);
    const double reached = step->fillValue();
    ASSERT_GT(reached, 0);
    ASSERT_LT(reached, 0.5);

    step->holdStart();
    EXPECT_DOUBLE_EQ(step->fillValue(), reached) << "no jump back to empty";
    // The remaining time scales with the missing part: from a level of 0.3 it would be 2000 * 0.7
    // = 1400 ms.
    const qint64 left = std::llround(2000 * (1 - reached));
    after(left - 1);
    EXPECT_FALSE(step->isCommitted());
    after(1);
    EXPECT_TRUE(step->isCommitted()) << "2 s times the part still missing";

    // A short press from idle on a fresh page starts nothing.
    OnboardingCommitmentWidgetState idle;
    idle.holdEnd();
    clock->advanceMs(600);
    idle.tick();
    EXPECT_DOUBLE_EQ(idle.fillLevel(), 0);
    EXPECT_FALSE(idle.isPressed());
}

TEST_F(OnboardingCommitmentStateTest, AFullHoldCommitsOnceAndLaterPressesDoNothing) {
    step->holdStart();
    after(1999);
    EXPECT_FALSE(step->isCommitted());
    after(1);
    EXPECT_TRUE(step->isCommitted());
    EXPECT_DOUBLE_EQ(step->fillLevel(), 1);
    EXPECT_EQ(HapticFeedback::instance().count(HapticFeedback::Impact::Heavy), 1);
    EXPECT_EQ(completions(), 1);

    step->holdEnd();
    after(600);
    EXPECT_DOUBLE_EQ(step->fillLevel(), 1) << "a release after completion drains nothing";
    step->holdStart();
    EXPECT_EQ(HapticFeedback::instance().count(HapticFeedback::Impact::Medium), 1) << "a new press is ignored";
    EXPECT_FALSE(step->isPressed());

    // No time is added here; the 600 ms since the completion already moved the celebration off
    // zero.
    after(0);
    EXPECT_GT(step->celebration(), 0);
    after(1200);
    EXPECT_DOUBLE_EQ(step->celebration(), 1);
    EXPECT_EQ(completions(), 1);
}

TEST_F(OnboardingCommitmentStateTest, ThePledgeNamesTheUserOrTheFallback) {
    EXPECT_EQ(step->pledge("en", step->userName()), "I, User, am committed to use Dovra");
    step->setParameters({{"userName", "Mai"}});
    EXPECT_EQ(step->pledge("en", step->userName()), "I, Mai, am committed to use Dovra");
    step->setParameters({{"userName", "  "}});
    EXPECT_EQ(step->userName(), "") << "an empty name counts as none";
    EXPECT_EQ(step->pledge("hi", step->userName()), "मैं, यूज़र, Dovra का उपयोग करने के लिए प्रतिबद्ध हूं");
}

}  // namespace
