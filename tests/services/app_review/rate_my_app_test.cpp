/*
 * Calls rateMyApp with a clock the test can move and a prompt that counts requests, then reads
 * back the stored time of the last one.
 */
#include <gtest/gtest.h>

#include "data_root_fixture.h"
#include "event_loop.h"
#include "kivo/util/clock.h"
#include "platform/in_app_review/in_app_review.h"
#include "platform/preferences/preferences_store.h"
#include "services/app_review/rate_my_app.h"

// The review request at most once every 30 days, on the preferences store of a fresh
// data root and a pinned clock.
namespace {

constexpr qint64 kDayMs = 24LL * 3600 * 1000;

class RateMyAppTest : public DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        auto pinned = std::make_unique<FixedClock>(QDateTime(QDate(2026, 3, 1), QTime(9, 30)));
        // The clock is handed over in the next step, so a plain pointer is kept first to move the
        // time later.
        clock = pinned.get();
        Clock::install(std::move(pinned));
        InAppReview::install(&review);
    }
    void TearDown() override {
        // The prompt is a member of this fixture, so it is uninstalled before it is destroyed.
        InAppReview::install(nullptr);
        DataRootTest::TearDown();
    }
    std::optional<qint64> lastRequest() const { return PreferencesStore::instance().getInt(kLastReviewRequestKey); }

    FixedClock* clock = nullptr;
    RecordingInAppReview review;
};

TEST_F(RateMyAppTest, AsksAgainOnlyOnceThirtyDaysHavePassed) {
    runTask(rateMyApp());
    ASSERT_EQ(review.requests(), 1) << "never asked before";
    const qint64 first = clock->nowMsSinceEpoch();
    EXPECT_EQ(lastRequest(), first);

    struct Case {
        qint64 sinceFirstMs;
        int requests;
    };
    // The cases run in rising order on one stored request: one millisecond short of 30 days asks
    // nothing, exactly 30 days asks again.
    for (const Case& c : {Case{29 * kDayMs, 1}, Case{30 * kDayMs - 1, 1}, Case{30 * kDayMs, 2}}) {
        clock->set(QDateTime::fromMSecsSinceEpoch(first + c.sinceFirstMs));
        runTask(rateMyApp());
        EXPECT_EQ(review.requests(), c.requests) << c.sinceFirstMs;
    }
    EXPECT_EQ(lastRequest(), first + 30 * kDayMs) << "the new request starts the next 30 days";
}

TEST_F(RateMyAppTest, WithoutAReviewPromptNothingIsAskedNorNoted) {
    RecordingInAppReview unavailable(false);
    // Replaces the fixture's prompt with one that reports itself as unavailable.
    InAppReview::install(&unavailable);
    runTask(rateMyApp());
    EXPECT_EQ(unavailable.requests(), 0);
    EXPECT_EQ(lastRequest(), std::nullopt) << "the first real prompt is not put off";

    InAppReview::install(nullptr);
    EXPECT_FALSE(InAppReview::instance().isAvailable()) << "this desktop has no review prompt";
}

}  // namespace
