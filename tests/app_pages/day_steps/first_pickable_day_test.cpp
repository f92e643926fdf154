#include <gtest/gtest.h>

#include <algorithm>

#include "app_pages/goals/challenges/create_challenge/create_challenge_widget_state.h"
#include "app_pages/recurring/add_recurring_transaction/add_recurring_transaction_widget_state.h"
#include "kivo/custom_functions/local_day_start.h"
#include "zoned_clock_fixture.h"

namespace {

// The forms' first pickable day is tomorrow, late on a day before a skipped midnight
// too, where 24 hours on is already the day after tomorrow.
class FirstPickableDayTest : public ZonedClockTest {
protected:
    void TearDown() override {
        Clock::install(nullptr);
        ZonedClockTest::TearDown();
    }
};

TEST_P(FirstPickableDayTest, IsTomorrowAndStartsAtItsFirstMoment) {
    // Each day here is 23 hours long; all but Berlin's skip their midnight.
    struct Day { const char* zone; QDate skipped; };
    const Day days[] = {{"America/Havana", {2024, 3, 10}}, {"Asia/Beirut", {2024, 3, 31}},
                        {"America/Santiago", {2024, 9, 8}}, {"America/Asuncion", {2024, 10, 6}},
                        {"Europe/Berlin", {2024, 3, 31}}};
    const auto day = std::find_if(std::begin(days), std::end(days),
                                  [](const Day& d) { return qstrcmp(d.zone, GetParam()) == 0; });
    ASSERT_NE(day, std::end(days));
    const QDate today = day->skipped.addDays(-1);
    setNow(QDateTime(today, QTime(23, 30)));

    AddRecurringTransactionWidgetState recurring;
    EXPECT_EQ(recurring.firstPickDate().date(), day->skipped);
    EXPECT_EQ(recurring.firstPickDate().time(), QTime(23, 30));
    CreateChallengeWidgetState challenge;
    EXPECT_EQ(challenge.firstPickableDate(), localDayStart(day->skipped));
    EXPECT_TRUE(challenge.firstPickableDate().isValid());
}

INSTANTIATE_TEST_SUITE_P(Zones, FirstPickableDayTest,
                         ::testing::Values("America/Havana", "Asia/Beirut", "America/Santiago", "America/Asuncion",
                                           "Europe/Berlin"),
                         ZoneTestName());

}  // namespace
