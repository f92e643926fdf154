/*
 * Drives the week chooser through its rows, keys and mouse in two time zones and checks what it
 * writes back. A test opens the chooser as a pending task, acts on the items found by object name,
 * then runs the task to its end before reading the app state. Picking a row or pressing Enter
 * stores a Monday at local midnight, while closing leaves the selected week as it was.
 */
#include <QTest>
#include <gtest/gtest.h>

#include "app_state.h"
#include "component/period/week_selection_dropdown/week_selection_dropdown_widget_state.h"
#include "event_loop.h"
#include "picker_dialog_fixture.h"
#include "platform/preferences/preferences_store.h"
#include "screenshot_path.h"

// The week chooser in the presenter's window on Wednesday 29 January 2025.
class WeekChooserTest : public PickerDialogTest {
protected:
    void SetUp() override {
        PickerDialogTest::SetUp();
        setNow(QDateTime(QDate(2025, 1, 29), QTime(10, 0), Qt::LocalTime));
    }
    // Local time makes the same date a different instant in each zone, so stored milliseconds are
    // compared against a value built here and not a literal.
    static QDateTime at(int y, int m, int d, int h = 0) { return QDateTime(QDate(y, m, d), QTime(h, 0), Qt::LocalTime); }
    // The date is written without leading zeros, as in "2025_2_3", and the row must be on the page
    // now shown.
    bool rowSelected(const QString& monday) { return shown(QStringLiteral("week_") + monday)->property("selected").toBool(); }
    QVariant day(const QString& date, const char* property) {
        return shown(QStringLiteral("weekDay_") + date)->property(property);
    }
};

// Sydney: the southern summer's clock change falls inside these months.
INSTANTIATE_TEST_SUITE_P(Zones, WeekChooserTest, ::testing::Values("America/New_York", "Australia/Sydney"));

TEST_P(WeekChooserTest, OpensOnTheSelectedWeekAndStoresTheTappedRowsMonday) {
    FFAppState& state = FFAppState::instance();
    state.setSelectedWeekState(at(2025, 1, 27));
    auto chooser = showWeekSelectionDropdown(state.selectedWeekState());
    ASSERT_NE(shown(QStringLiteral("weekSelectionDropdown")), nullptr);
    EXPECT_EQ(navLabel(), QStringLiteral("January 2025"));
    EXPECT_TRUE(rowSelected(QStringLiteral("2025_1_27")));
    EXPECT_FALSE(rowSelected(QStringLiteral("2025_1_20")));
    // The marked row's days of February are bold, not dimmed; another row's are dimmed.
    EXPECT_TRUE(day(QStringLiteral("2025_2_2"), "emphasised").toBool());
    EXPECT_FALSE(day(QStringLiteral("2025_2_1"), "dimmed").toBool());
    // January's first row runs from Monday 30 December to 5 January, so this day lies outside the
    // month and outside the marked row.
    EXPECT_TRUE(day(QStringLiteral("2024_12_30"), "dimmed").toBool());
    EXPECT_TRUE(day(QStringLiteral("2025_1_29"), "dot").toBool());
    ASSERT_TRUE(qml.saveScreenshot(testScreenshotPath(QStringLiteral("period_pickers/week-chooser-en.png"))));

    // February shows that week again, first and marked.
    qml.pressKey(Qt::Key_Right);
    // 1 February 2025 is a Saturday, so February's grid has to begin with the row of Monday 27
    // January.
    EXPECT_EQ(navLabel(), QStringLiteral("February 2025"));
    EXPECT_TRUE(rowSelected(QStringLiteral("2025_1_27")));
    qml.click(shown(QStringLiteral("week_2025_2_3")));
    runTask(std::move(chooser), 3000);
    EXPECT_EQ(state.selectedWeekState(), at(2025, 2, 3));
    EXPECT_EQ(PreferencesStore::instance().getInt(QStringLiteral("ff_selectedWeekState")), at(2025, 2, 3).toMSecsSinceEpoch());
    EXPECT_FALSE(dialogOpen());
}

TEST_P(WeekChooserTest, AWeekOffItsMondayMarksNoRowAndClosingLeavesTheWeek) {
    FFAppState& state = FFAppState::instance();
    // 26 January ends the week of Monday the 20th. Neither row is marked, because the value itself
    // is not a Monday.
    state.setSelectedWeekState(at(2025, 1, 26, 23));  // a Sunday evening
    auto chooser = showWeekSelectionDropdown(state.selectedWeekState());
    for (const char* monday : {"2025_1_20", "2025_1_27"}) EXPECT_FALSE(rowSelected(QString::fromLatin1(monday))) << monday;
    // Escape, a tap beside the card and the mouse's back button close it; nothing is stored.
    qml.pressKey(Qt::Key_Escape);
    runTask(std::move(chooser), 3000);
    auto again = showWeekSelectionDropdown(state.selectedWeekState());
    ASSERT_NE(shown(QStringLiteral("weekSelectionDropdown")), nullptr);
    QTest::mouseClick(qml.window(), Qt::LeftButton, {}, QPoint(8, 8));
    runTask(std::move(again), 3000);
    auto third = showWeekSelectionDropdown(state.selectedWeekState());
    // The point lies inside the card, so the back button has to work there too and not just beside
    // it.
    QTest::mouseClick(qml.window(), Qt::BackButton, {}, shown(QStringLiteral("pickerCard"))->mapToScene(QPointF(20, 80)).toPoint());
    runTask(std::move(third), 3000);
    EXPECT_EQ(state.selectedWeekState(), at(2025, 1, 26, 23));

    // Enter takes the Monday of the week it opened on.
    auto enter = showWeekSelectionDropdown(state.selectedWeekState());
    ASSERT_NE(shown(QStringLiteral("weekSelectionDropdown")), nullptr);
    qml.pressKey(Qt::Key_Return);
    runTask(std::move(enter), 3000);
    // Six days back from Sunday the 26th, and at midnight: the 23:00 of the opening value is
    // dropped.
    EXPECT_EQ(state.selectedWeekState(), at(2025, 1, 20));
}

TEST_P(WeekChooserTest, ScreenshotInKoreanAndDark) {
    useKoreanDark();
    auto chooser = showWeekSelectionDropdown(at(2025, 1, 27));
    ASSERT_NE(shown(QStringLiteral("weekSelectionDropdown")), nullptr);
    EXPECT_EQ(shown(QStringLiteral("pickerTitle"))->property("text").toString(), QStringLiteral("주 선택"));
    ASSERT_TRUE(qml.saveScreenshot(testScreenshotPath(QStringLiteral("period_pickers/week-chooser-ko-dark.png"))));
    // Ends the pending task without a pick, so that it can finish before tear-down.
    AppPresenter::instance().currentView()->dismiss();
    runTask(std::move(chooser), 3000);
}
