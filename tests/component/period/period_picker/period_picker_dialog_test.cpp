/*
 * Drives the day and month pickers with taps and keys, as a user would, and reads what their tasks
 * return. Each test opens a picker, finds its items by name, acts on them and then runs the task
 * to its end. A pick gives local midnight of the day, or of the month's first day; a dismissal
 * gives nullopt. The clock stands at 15 January 2025, which decides both the day marked with a dot
 * and the months that can be picked.
 */
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include "component/period/period_picker/period_picker.h"
#include "event_loop.h"
#include "picker_dialog_fixture.h"
#include "screenshot_path.h"

// The real pickers in the presenter's window, offscreen, in a zone west of Greenwich.
class PeriodPickerDialogTest : public PickerDialogTest {
protected:
    void SetUp() override {
        PickerDialogTest::SetUp();
        setNow(QDateTime(QDate(2025, 1, 15), QTime(9, 30), Qt::LocalTime));
    }
    // Probes calendarWeek_0, calendarWeek_1 and so on until one is not shown, so the count relies
    // on rows being numbered from 0 without gaps.
    int weekRows() {
        int rows = 0;
        while (shown(QStringLiteral("calendarWeek_%1").arg(rows))) ++rows;
        return rows;
    }
};

INSTANTIATE_TEST_SUITE_P(Zones, PeriodPickerDialogTest, ::testing::Values("America/New_York"));

TEST_P(PeriodPickerDialogTest, DayPickerShowsWholeWeeksAndGivesTheTappedDaysFirstMoment) {
    auto pick = showDayPickerDialog(QDateTime(QDate(2021, 2, 10), QTime(18, 0), Qt::LocalTime));
    ASSERT_NE(shown(QStringLiteral("dayPickerDialog")), nullptr);
    EXPECT_EQ(shown(QStringLiteral("pickerNavLabel"))->property("text").toString(), QStringLiteral("February 2021"));
    // February 2021 starts on a Monday and has 28 days, so it fills four rows without any filler
    // days.
    EXPECT_EQ(weekRows(), 4);
    // Measures the item two levels above the weeks, now holding four rows, to compare it with the
    // same item holding six. A change in the nesting of these items would make this measure
    // something else.
    const qreal gridHeight = shown(QStringLiteral("calendarWeeks"))->parentItem()->parentItem()->height();

    // December 2024 needs six rows in the same height.
    for (int i = 0; i < 46; ++i) qml.click(QStringLiteral("pickerNext"));
    // From February 2021, ten taps reach December 2021 and 36 more reach December 2024.
    EXPECT_EQ(shown(QStringLiteral("pickerNavLabel"))->property("text").toString(), QStringLiteral("December 2024"));
    // 1 December 2024 is a Sunday: six filler days and 31 days make 37 cells, two more than five
    // rows hold.
    EXPECT_EQ(weekRows(), 6);
    EXPECT_EQ(shown(QStringLiteral("calendarWeeks"))->parentItem()->parentItem()->height(), gridHeight);

    // January 2025 opens on 30 and 31 December, dimmed and pickable.
    qml.pressKey(Qt::Key_Right);
    // Looked up only after the page has turned, because 31 December is also a cell of the December
    // page, where it is not dimmed.
    QQuickItem* lastOfDecember = shown(QStringLiteral("day_2024_12_31"));
    ASSERT_NE(lastOfDecember, nullptr);
    EXPECT_TRUE(lastOfDecember->findChild<QQuickItem*>(QStringLiteral("dayLabel"))->property("dimmed").toBool());
    EXPECT_FALSE(shown(QStringLiteral("day_2025_1_2"))->findChild<QQuickItem*>(QStringLiteral("dayLabel"))->property("dimmed").toBool());
    EXPECT_TRUE(shown(QStringLiteral("day_2025_1_15"))->findChild<QQuickItem*>(QStringLiteral("dayLabel"))->property("dot").toBool());
    ASSERT_TRUE(qml.saveScreenshot(testScreenshotPath(QStringLiteral("period_pickers/day-picker-en.png"))));
    qml.click(lastOfDecember);
    // The picker was opened with 18:00, so midnight here shows that the time of day is not carried
    // over into the pick.
    EXPECT_EQ(runTask(std::move(pick), 3000), QDateTime(QDate(2024, 12, 31), QTime(0, 0), Qt::LocalTime));
}

// Month names of very different widths leave the arrows where they were, so repeated
// taps land.
TEST_P(PeriodPickerDialogTest, NavArrowsKeepTheirPlaceSoRepeatedTapsLand) {
    auto pick = showDayPickerDialog(QDateTime(QDate(2025, 5, 5), QTime(0, 0), Qt::LocalTime));
    QQuickItem* next = shown(QStringLiteral("pickerNext"));
    QQuickItem* previous = shown(QStringLiteral("pickerPrevious"));
    ASSERT_TRUE(next && previous);
    // Scene coordinates also reveal a shift caused by a parent item, which the arrow's own x and y
    // would not show.
    const auto centre = [](QQuickItem* item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)); };
    const QPointF nextSpot = centre(next), previousSpot = centre(previous);
    // Starts with the label of May, so four taps that each turn one page give five different
    // labels. The set below drops repeats, and a lost tap would leave fewer.
    QStringList seen{navLabel()};
    for (int tap = 0; tap < 4; ++tap) {  // May to September
        qml.click(next);
        seen << navLabel();
        EXPECT_EQ(centre(next), nextSpot) << tap;
        EXPECT_EQ(centre(previous), previousSpot) << tap;
    }
    EXPECT_EQ(QSet<QString>(seen.begin(), seen.end()).size(), 5) << "each tap moved a month";
    // The task ends only when the picker closes, so the test dismisses it before waiting for the
    // result.
    AppPresenter::instance().currentView()->dismiss();
    EXPECT_EQ(runTask(std::move(pick), 3000), std::nullopt);
}

TEST_P(PeriodPickerDialogTest, DismissalsPickNothing) {
    // A tap beside the card, Escape and the mouse's back button.
    for (int way = 0; way < 3; ++way) {
        // Each way of leaving needs a picker of its own, since a task yields its result once.
        auto pick = showDayPickerDialog(QDateTime(QDate(2025, 3, 5), QTime(0, 0), Qt::LocalTime));
        ASSERT_NE(shown(QStringLiteral("dayPickerDialog")), nullptr);
        if (way == 0) QTest::mouseClick(qml.window(), Qt::LeftButton, {}, QPoint(8, 8));
        else if (way == 1) qml.pressKey(Qt::Key_Escape);
        else QTest::mouseClick(qml.window(), Qt::BackButton, {}, shown(QStringLiteral("pickerCard"))->mapToScene(QPointF(20, 80)).toPoint());
        EXPECT_EQ(runTask(std::move(pick), 3000), std::nullopt) << way;
    }
    // Enter picks the day it opened on.
    auto enter = showMonthPicker(QDateTime(QDate(2025, 3, 25), QTime(0, 0), Qt::LocalTime));
    ASSERT_NE(shown(QStringLiteral("monthPickerDialog")), nullptr);
    qml.pressKey(Qt::Key_Return);
    // Opened on the 25th, the month picker still answers with the 1st.
    EXPECT_EQ(runTask(std::move(enter), 3000), QDateTime(QDate(2025, 3, 1), QTime(0, 0), Qt::LocalTime));
}

TEST_P(PeriodPickerDialogTest, MonthPickerDisablesMonthsPastItsBounds) {
    auto pick = showMonthPicker(QDateTime(QDate(2027, 11, 25), QTime(0, 0), Qt::LocalTime));
    // Cells count from 0, so cell 10 is November. With today in January 2025 the range ends in
    // December 2027, which makes cell 11 the last one enabled.
    QQuickItem* selected = shown(QStringLiteral("monthCell_10"));
    ASSERT_NE(selected, nullptr);
    EXPECT_TRUE(selected->property("selected").toBool());
    EXPECT_DOUBLE_EQ(shown(QStringLiteral("monthCell_11"))->opacity(), 1.0);

    qml.click(QStringLiteral("pickerNext"));
    EXPECT_EQ(shown(QStringLiteral("pickerNavLabel"))->property("text").toString(), QStringLiteral("2028"));
    // Cell 10 must lose its selection here as well: the selected month is matched by year, not by
    // its place in the grid.
    for (int i = 0; i < 12; ++i) {
        QQuickItem* cell = shown(QStringLiteral("monthCell_%1").arg(i));
        EXPECT_DOUBLE_EQ(cell->opacity(), 0.4) << i;
        EXPECT_FALSE(cell->property("selected").toBool());
    }
    qml.click(shown(QStringLiteral("monthCell_3")));  // disabled: nothing happens
    // The view is still open, so the tap on the disabled cell did not end the task with a month
    // out of range.
    EXPECT_NE(AppPresenter::instance().currentView(), nullptr);

    // Back in 2024, the first allowed year; January is its 1st at local midnight.
    for (int i = 0; i < 4; ++i) qml.click(QStringLiteral("pickerPrevious"));
    EXPECT_DOUBLE_EQ(shown(QStringLiteral("monthCell_0"))->opacity(), 1.0);
    // The arrows go on past the range, here to 2023; it is the cells that are disabled there.
    qml.click(QStringLiteral("pickerPrevious"));
    EXPECT_DOUBLE_EQ(shown(QStringLiteral("monthCell_11"))->opacity(), 0.4);
    qml.click(QStringLiteral("pickerNext"));
    qml.click(shown(QStringLiteral("monthCell_0")));
    EXPECT_EQ(runTask(std::move(pick), 3000), QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::LocalTime));
}

TEST_P(PeriodPickerDialogTest, ScreenshotsInKoreanAndDark) {
    useKoreanDark();
    auto day = showDayPickerDialog(QDateTime(QDate(2025, 1, 15), QTime(0, 0), Qt::LocalTime));
    ASSERT_NE(shown(QStringLiteral("dayPickerDialog")), nullptr);
    EXPECT_EQ(shown(QStringLiteral("pickerTitle"))->property("text").toString(), QStringLiteral("날짜 선택"));
    ASSERT_TRUE(qml.saveScreenshot(testScreenshotPath(QStringLiteral("period_pickers/day-picker-ko-dark.png"))));
    AppPresenter::instance().currentView()->dismiss();
    EXPECT_EQ(runTask(std::move(day), 3000), std::nullopt);

    // Without a date the picker must still open.
    auto month = showMonthPicker(std::nullopt);
    ASSERT_NE(shown(QStringLiteral("monthPickerDialog")), nullptr);
    ASSERT_TRUE(qml.saveScreenshot(testScreenshotPath(QStringLiteral("period_pickers/month-picker-ko-dark.png"))));
    KivoTheme::instance().setMode(KivoTheme::ThemeMode::Light);
    LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("en")));
    // Theme and language change while the picker is open, so it gets time to redraw before the
    // second picture is taken.
    qml.settle(100);
    ASSERT_TRUE(qml.saveScreenshot(testScreenshotPath(QStringLiteral("period_pickers/month-picker-en.png"))));
    AppPresenter::instance().currentView()->dismiss();
    EXPECT_EQ(runTask(std::move(month), 3000), std::nullopt);
}
