/*
 * Puts a reminder time into the app state, shows a picker and reads back both its wheel indexes
 * and the time it writes. Hour index 0 stands for 1 o'clock and 11 for 12, the minute index is 0
 * or 1 for :00 or :30, and the period is 0 for AM and 1 for PM.
 */
#include <gtest/gtest.h>

#include "app_state.h"
#include "component/common/time_picker/time_picker_state.h"
#include "app_state_fixture.h"

namespace {

class TimePickerStateTest : public AppStateTest {
protected:
    void SetUp() override {
        AppStateTest::SetUp();
    }
    void TearDown() override {
        AppStateTest::TearDown();
    }
    const QDate day{2026, 3, 14};
};

// What the wheels show of a time, and the time the first frame reports: its minutes
// rounded down to the half hour, date and seconds kept.
TEST_F(TimePickerStateTest, TheFirstFrameReportsTheTimeOnTheHalfHourBelow) {
    // 21:15:07 is 9:15 PM: hour index 8, minute index 0, period 1, reported as 21:00:07.
    const struct {
        QTime stored;
        int hour, minute, period;
        QTime reported;
    } cases[] = {
        {QTime(21, 15, 7), 8, 0, 1, QTime(21, 0, 7)},
        {QTime(0, 45), 11, 1, 0, QTime(0, 30)},
        {QTime(12, 0), 11, 0, 1, QTime(12, 0)},
        {QTime(9, 29), 8, 0, 0, QTime(9, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        FFAppState::instance().setReminderTime(QDateTime(day, c.stored));
        TimePickerState picker;
        picker.shown();
        EXPECT_EQ(picker.hourIndex(), c.hour);
        EXPECT_EQ(picker.minuteIndex(), c.minute);
        EXPECT_EQ(picker.periodIndex(), c.period);
        EXPECT_EQ(FFAppState::instance().reminderTime(), QDateTime(day, c.reported));
    }
}

TEST_F(TimePickerStateTest, WheelTurnsGoToTheAppStateAndNoTimeStartsTodayAtEight) {
    // An invalid date-time means no reminder is stored yet.
    FFAppState::instance().setReminderTime(QDateTime());
    TimePickerState picker;
    int notified = 0;
    QObject::connect(&FFAppState::instance(), &FFAppState::changed, [&] { ++notified; });
    picker.shown();
    EXPECT_EQ(FFAppState::instance().reminderTime(), QDateTime(QDate::currentDate(), QTime(20, 0)));
    // Index 11 is 12 o'clock, which in the AM half is hour 0.
    picker.pick(11, 1, 0);  // 12:30 AM
    EXPECT_EQ(FFAppState::instance().reminderTime().time(), QTime(0, 30));
    picker.pick(6, 0, 1);  // 07:00 PM
    EXPECT_EQ(FFAppState::instance().reminderTime().time(), QTime(19, 0));
    picker.pick(12, 0, 1);  // no such row: ignored
    EXPECT_EQ(FFAppState::instance().reminderTime().time(), QTime(19, 0));
    // One change each for shown() and the two valid picks.
    EXPECT_GE(notified, 3);
}

}  // namespace
