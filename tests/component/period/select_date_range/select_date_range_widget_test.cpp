/*
 * Drives the range sheet with taps and keys, and checks its summaries, the drawn band and the days
 * given to the confirm action. open shows the sheet with a callback that adds each confirmed pair
 * to confirmed. A test then confirms or dismisses the sheet and runs the task to its end before it
 * reads the final pairs. The days handed over are local midnights, although the clock stands at
 * 16:45.
 */
#include <QTest>
#include <gtest/gtest.h>

#include "component/period/select_date_range/select_date_range_widget_state.h"
#include "event_loop.h"
#include "picker_dialog_fixture.h"
#include "screenshot_path.h"

// The range sheet in the presenter's window on 15 March 2025; its confirm action
// records what it was handed.
class RangeSheetTest : public PickerDialogTest {
protected:
    void SetUp() override {
        PickerDialogTest::SetUp();
        // Quick ranges end on this day. In New York the clocks went forward on 9 March 2025, so
        // the last 30 days cross a change of offset there.
        setNow(QDateTime(QDate(2025, 3, 15), QTime(16, 45), Qt::LocalTime));
    }
    // The sheet appears as soon as this is called, because a QCoro task starts running at once.
    // The caller keeps the task and hands it to runTask later.
    QCoro::Task<void> open(std::optional<QDateTime> start, std::optional<QDateTime> end) {
        return showSelectDateRange(std::move(start), std::move(end),
                                   [this](QDateTime first, QDateTime last) { return record(this, first, last); });
    }
    // A static coroutine that takes the fixture as a parameter: parameters live in the coroutine's
    // own frame, while a lambda's captures stay in the lambda object and can be gone before the
    // coroutine ends.
    static QCoro::Task<void> record(RangeSheetTest* test, QDateTime first, QDateTime last) {
        test->confirmed.append({first, last});
        co_return;
    }
    static QDateTime at(int y, int m, int d, int h = 0) { return QDateTime(QDate(y, m, d), QTime(h, 0), Qt::LocalTime); }
    QString summary(const char* box) {
        return childProperty(QString::fromLatin1(box), QStringLiteral("summaryDate"), "text").toString();
    }
    QVariant cell(const QString& date, const QString& part, const char* property) {
        return childProperty(QStringLiteral("rangeDay_") + date, part, property);
    }
    // One entry for each confirmation, so its size also shows that a dismissal or a refused
    // confirm called nothing.
    QList<std::pair<QDateTime, QDateTime>> confirmed;
};

INSTANTIATE_TEST_SUITE_P(Zones, RangeSheetTest, ::testing::Values("America/New_York", "Asia/Tokyo"));

TEST_P(RangeSheetTest, ConfirmNeedsAStartAndAQuickRangeEndsToday) {
    auto sheet = open(std::nullopt, std::nullopt);
    ASSERT_NE(shown(QStringLiteral("selectDateRange")), nullptr);
    EXPECT_EQ(navLabel(), QStringLiteral("March 2025"));
    // The dash stands for a day that is not chosen yet.
    EXPECT_EQ(summary("startSummary"), QStringLiteral("—"));
    EXPECT_EQ(summary("endSummary"), QStringLiteral("—"));
    EXPECT_FALSE(shown(QStringLiteral("rangeError")));

    qml.click(QStringLiteral("rangeConfirm"));
    QQuickItem* error = shown(QStringLiteral("rangeError"));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->property("text").toString(), QStringLiteral("Please select the date range of data to be exported."));
    EXPECT_TRUE(confirmed.isEmpty());
    // A refused confirm leaves the sheet open, so the user can go on and choose a range.
    EXPECT_TRUE(dialogOpen());
    ASSERT_TRUE(qml.saveScreenshot(testScreenshotPath(QStringLiteral("period_pickers/range-sheet-error-en.png"))));

    qml.click(shown(QStringLiteral("quickRange_1")));  // Last 30 Days
    // Choosing a range clears the error at once, without another confirm.
    EXPECT_FALSE(shown(QStringLiteral("rangeError")));
    EXPECT_EQ(summary("startSummary"), QStringLiteral("Feb 13, 2025"));
    EXPECT_EQ(summary("endSummary"), QStringLiteral("Mar 15, 2025"));
    qml.click(QStringLiteral("rangeConfirm"));
    runTask(std::move(sheet), 3000);
    ASSERT_EQ(confirmed.size(), 1);
    EXPECT_EQ(confirmed[0], std::pair(at(2025, 2, 13), at(2025, 3, 15)));
}

TEST_P(RangeSheetTest, TheBandRunsBetweenTheDaysAndAnInvertedRangeComesBackInOrder) {
    auto sheet = open(at(2025, 1, 30, 18), at(2025, 2, 3, 9));
    ASSERT_NE(shown(QStringLiteral("selectDateRange")), nullptr);
    // With both days given, the sheet opens on the month of the end, not that of the start or of
    // today.
    EXPECT_EQ(navLabel(), QStringLiteral("February 2025"));
    // February 2025 starts on a Saturday, so its page begins on 27 January and shows these January
    // days as well. Days of another month are dimmed unless they belong to the range: the 29th is,
    // the 30th and 31st are not.
    const struct {
        const char* day;
        bool left, right, dimmed;
    } cells[] = {{"2025_1_29", false, false, true},  {"2025_1_30", false, true, false}, {"2025_1_31", true, true, false},
                 {"2025_2_3", true, false, false},   {"2025_2_4", false, false, false}};
    for (const auto& c : cells) {
        const QString day = QString::fromLatin1(c.day);
        // A half without band is transparent, so the test needs no knowledge of the band's actual
        // colour.
        EXPECT_EQ(cell(day, QStringLiteral("leftBand"), "color").value<QColor>() != QColor(Qt::transparent), c.left) << c.day;
        EXPECT_EQ(cell(day, QStringLiteral("rightBand"), "color").value<QColor>() != QColor(Qt::transparent), c.right) << c.day;
        EXPECT_EQ(cell(day, QStringLiteral("rangeDayLabel"), "dimmed").toBool(), c.dimmed) << c.day;
    }
    ASSERT_TRUE(qml.saveScreenshot(testScreenshotPath(QStringLiteral("period_pickers/range-sheet-band-en.png"))));
    qml.pressKey(Qt::Key_Escape);
    runTask(std::move(sheet), 3000);
    EXPECT_TRUE(confirmed.isEmpty()) << "a dismissal hands nothing";

    auto inverted = open(at(2025, 3, 20), at(2025, 3, 2));
    ASSERT_NE(shown(QStringLiteral("selectDateRange")), nullptr);
    // Return confirms the sheet like its button, and the days that went in as 20 and 2 March come
    // out in order.
    qml.pressKey(Qt::Key_Return);
    runTask(std::move(inverted), 3000);
    ASSERT_EQ(confirmed.size(), 1);
    EXPECT_EQ(confirmed[0], std::pair(at(2025, 3, 2), at(2025, 3, 20)));
}

TEST_P(RangeSheetTest, TappedDaysMakeTheRange) {
    auto sheet = open(std::nullopt, std::nullopt);
    ASSERT_NE(shown(QStringLiteral("selectDateRange")), nullptr);
    qml.click(shown(QStringLiteral("rangeDay_2025_3_10")));
    qml.click(shown(QStringLiteral("rangeDay_2025_3_5")));  // before the start: a new start
    EXPECT_EQ(summary("startSummary"), QStringLiteral("Mar 5, 2025"));
    EXPECT_EQ(summary("endSummary"), QStringLiteral("—"));
    // With a start chosen, the end box is marked as the one the next tap fills.
    EXPECT_TRUE(shown(QStringLiteral("endSummary"))->property("active").toBool());
    // Paging away and back must not drop the half-made range, because a range may need its end in
    // another month. The later tap on the 12th completes the start of 5 March.
    qml.pressKey(Qt::Key_Left);  // pages; the start stays
    EXPECT_EQ(navLabel(), QStringLiteral("February 2025"));
    qml.pressKey(Qt::Key_Right);
    // The cell is looked up again after paging instead of being kept from before.
    qml.click(shown(QStringLiteral("rangeDay_2025_3_12")));
    // The band follows the taps.
    EXPECT_NE(cell(QStringLiteral("2025_3_8"), QStringLiteral("leftBand"), "color").value<QColor>(), QColor(Qt::transparent));
    EXPECT_TRUE(cell(QStringLiteral("2025_3_12"), QString(), "look").toMap().value("edge").toBool());
    qml.click(QStringLiteral("rangeConfirm"));
    runTask(std::move(sheet), 3000);
    ASSERT_EQ(confirmed.size(), 1);
    EXPECT_EQ(confirmed[0], std::pair(at(2025, 3, 5), at(2025, 3, 12)));
}

TEST_P(RangeSheetTest, ScreenshotInKoreanAndDark) {
    useKoreanDark();
    auto sheet = open(at(2025, 3, 3), at(2025, 3, 12));
    ASSERT_NE(shown(QStringLiteral("selectDateRange")), nullptr);
    EXPECT_EQ(shown(QStringLiteral("pickerTitle"))->property("text").toString(), QStringLiteral("기간 선택"));
    qml.click(shown(QStringLiteral("quickRange_0")));  // This Month: the band from the 1st to today
    ASSERT_TRUE(qml.saveScreenshot(testScreenshotPath(QStringLiteral("period_pickers/range-sheet-ko-dark.png"))));
    // The task is still waiting for the sheet, so it is dismissed before the task is run to its
    // end.
    AppPresenter::instance().currentView()->dismiss();
    runTask(std::move(sheet), 3000);
}
