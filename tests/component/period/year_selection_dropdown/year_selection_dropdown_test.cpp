/*
 * Checks the year chooser's pages of twelve, its marks and the value it stores, in two time zones.
 * Each dialog is opened as a pending task, driven by key, click or dismissal, and run to its end
 * before the state is read. A pick is stored as local midnight on 1 January, in the app state and
 * in the preferences.
 */
#include <gtest/gtest.h>

#include "app_state.h"
#include "component/period/year_selection_dropdown/year_selection_dropdown_widget_state.h"
#include "event_loop.h"
#include "picker_dialog_fixture.h"
#include "platform/preferences/preferences_store.h"
#include "screenshot_path.h"

// The year chooser in the presenter's window in 2025.
class YearChooserTest : public PickerDialogTest {
protected:
    void SetUp() override {
        PickerDialogTest::SetUp();
        setNow(QDateTime(QDate(2025, 6, 10), QTime(10, 0), Qt::LocalTime));
    }
    static QDateTime newYear(int year) { return QDateTime(QDate(year, 1, 1), QTime(0, 0), Qt::LocalTime); }
    // The index is the place on the page, 0 to 11, and not a year: cell 9 is 2025 on one page and
    // 2037 on the next.
    QQuickItem* cell(int index) { return shown(QStringLiteral("yearCell_%1").arg(index)); }
};

INSTANTIATE_TEST_SUITE_P(Zones, YearChooserTest, ::testing::Values("America/New_York", "Pacific/Auckland"));

TEST_P(YearChooserTest, PagesOfTwelveAlignedOnMultiplesOfTwelve) {
    // The cell is the year's remainder by 12 and the page starts at the year less that remainder:
    // 2025 leaves 9, so its page starts at 2016, while 2028 leaves 0 and opens a new page.
    const struct {
        int selected;
        const char* label;
        int selectedCell;
    } cases[] = {{2025, "2016 – 2027", 9}, {2027, "2016 – 2027", 11}, {2028, "2028 – 2039", 0}};
    for (const auto& c : cases) {
        auto chooser = showYearSelectionDropdown(newYear(c.selected));
        ASSERT_NE(shown(QStringLiteral("yearSelectionDropdown")), nullptr);
        EXPECT_EQ(navLabel(), QString::fromUtf8(c.label)) << c.selected;
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(cell(i)->property("selected").toBool(), i == c.selectedCell) << c.selected << " " << i;
            EXPECT_DOUBLE_EQ(cell(i)->opacity(), 1.0) << "every year can be picked";
        }
        EXPECT_EQ(cell(9)->property("current").toBool(), c.selected < 2028) << "2025 carries the dot";
        // The next round looks up the same object names, so this dialog has to be gone before
        // another opens.
        AppPresenter::instance().currentView()->dismiss();
        runTask(std::move(chooser), 3000);
    }
    // Compared with a fresh state, so the check holds whatever the default year is.
    EXPECT_EQ(FFAppState::instance().selectedYearState(), FFAppState::createFresh()->selectedYearState()) << "closed unpicked";
}

TEST_P(YearChooserTest, PagingBackAndPickingStoresTheFirstOfJanuary) {
    FFAppState& state = FFAppState::instance();
    auto chooser = showYearSelectionDropdown(newYear(2025));
    ASSERT_NE(shown(QStringLiteral("yearSelectionDropdown")), nullptr);
    ASSERT_TRUE(qml.saveScreenshot(testScreenshotPath(QStringLiteral("period_pickers/year-chooser-en.png"))));
    // One page back is twelve years: 2016 becomes 2004, which is then cell 0.
    qml.pressKey(Qt::Key_Left);
    EXPECT_EQ(navLabel(), QStringLiteral("2004 – 2015"));
    qml.click(cell(0));
    runTask(std::move(chooser), 3000);
    EXPECT_EQ(state.selectedYearState(), newYear(2004));
    EXPECT_EQ(PreferencesStore::instance().getInt(QStringLiteral("ff_selectedYearState")), newYear(2004).toMSecsSinceEpoch());

    // The year already selected is written again (Enter picks it).
    state.setSelectedYearState(QDateTime(QDate(2031, 5, 5), QTime(12, 0), Qt::LocalTime));
    auto enter = showYearSelectionDropdown(state.selectedYearState());
    ASSERT_NE(shown(QStringLiteral("yearSelectionDropdown")), nullptr);
    // Key_Enter is the keypad's key, which Qt reports apart from Key_Return.
    qml.pressKey(Qt::Key_Enter);
    runTask(std::move(enter), 3000);
    // The state held noon on 5 May 2031, so this passes only if Enter really wrote the value anew
    // as 1 January.
    EXPECT_EQ(state.selectedYearState(), newYear(2031));
}

TEST_P(YearChooserTest, ScreenshotInKoreanAndDark) {
    useKoreanDark();
    auto chooser = showYearSelectionDropdown(newYear(2025));
    ASSERT_NE(shown(QStringLiteral("yearSelectionDropdown")), nullptr);
    EXPECT_EQ(shown(QStringLiteral("pickerTitle"))->property("text").toString(), QStringLiteral("연도 선택"));
    ASSERT_TRUE(qml.saveScreenshot(testScreenshotPath(QStringLiteral("period_pickers/year-chooser-ko-dark.png"))));
    // No year is picked here, so the task ends only once the view is dismissed.
    AppPresenter::instance().currentView()->dismiss();
    runTask(std::move(chooser), 3000);
}
