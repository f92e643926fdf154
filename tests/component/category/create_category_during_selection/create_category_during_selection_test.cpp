/*
 * Runs the sheet's state object directly, with no QML loaded, and plays the opener through the
 * callback it is given. Each test fills in the title, drives runSubmit() to its end and then reads
 * what the callback did, how often done was emitted and what the sheet still holds.
 */
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <stdexcept>

#include "component/category/create_category_during_selection/create_category_during_selection_widget_state.h"
#include "data_root_fixture.h"
#include "event_loop.h"
#include "kivo/presenter/app_presenter.h"
#include "l10n/category_strings.h"
#include "platform/build_settings/build_settings.h"

// The sheet that hands a new category to the picker or form that opened it.
class CreateDuringSelectionTest : public DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        AppPresenter::install(nullptr);
        BuildSettings settings;
        // The default icon's address is built on this backend URL, so the first test can compare
        // it with a fixed string.
        settings.backendUrl = QStringLiteral("http://127.0.0.1:7777");
        BuildSettings::install(settings);
        sheet.setCategoryType(QStringLiteral("Income"));
    }
    void TearDown() override {
        // Installed settings outlive the fixture, so default ones go back in before the next test.
        BuildSettings::install(BuildSettings{});
        AppPresenter::install(nullptr);
        DataRootTest::TearDown();
    }
    CreateCategoryDuringSelectionWidgetState sheet;
};

TEST_F(CreateDuringSelectionTest, HandsOnTheTrimmedTitleTheTypeAndTheTapIconWhenNoneWasPicked) {
    std::optional<CategoryDataStruct> handed;
    sheet.setOnCategoryCreated([&](CategoryDataStruct c) -> QCoro::Task<void> {
        handed = c;
        co_return;
    });
    // The spy starts before the blank submit, so the final count of 1 covers both submits and
    // shows that the refused one emitted nothing.
    QSignalSpy done(&sheet, &CategoryFormState::done);
    sheet.setTitleText(QStringLiteral("   "));
    EXPECT_FALSE(runTask(sheet.runSubmit()));
    EXPECT_FALSE(handed) << "a blank title hands nothing on";

    sheet.setTitleText(QStringLiteral("  Bonus  "));
    ASSERT_TRUE(runTask(sheet.runSubmit()));
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->title(), "Bonus");
    EXPECT_EQ(handed->type(), "Income");
    EXPECT_EQ(handed->iconImageUrl(),
              "http://127.0.0.1:7777/storage/v1/object/public/category-icon-current/General%20Misc/tap.png");
    EXPECT_EQ(done.count(), 1);
}

TEST_F(CreateDuringSelectionTest, AFailingOpenerKeepsTheSheetOpenWithItsInputAndSaysSo) {
    sheet.setOnCategoryCreated([](CategoryDataStruct) -> QCoro::Task<void> {
        throw std::runtime_error("insert refused");
        // Never reached, but it makes the lambda a coroutine: the exception is then stored in the
        // task and thrown where that is awaited, not at the call itself.
        co_return;
    });
    QSignalSpy done(&sheet, &CategoryFormState::done);
    sheet.iconPicked(QStringLiteral("http://127.0.0.1:7777/storage/v1/object/public/category-icon-current/Money%20&%20Work/bonus.png"));
    sheet.setTitleText(QStringLiteral("Bonus"));
    EXPECT_FALSE(runTask(sheet.runSubmit()));
    EXPECT_EQ(done.count(), 0);
    EXPECT_EQ(sheet.titleText(), "Bonus");
    EXPECT_TRUE(sheet.shownIconUrl().endsWith("/Money%20&%20Work/bonus.png"));
    EXPECT_EQ(AppPresenter::instance().toastMessage(), CategoryStrings::writeFailed());
    EXPECT_FALSE(sheet.saving());
}
