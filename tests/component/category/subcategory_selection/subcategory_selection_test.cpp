/*
 * Exercises the picker's state object without QML: picker() binds it to a category and waits for
 * the first read, typeAndSave() opens the add field and saves, and the tests then read the state's
 * text, error line and list. Injected faults on the subcategory path delay or refuse a single
 * request, so the same state can be followed from a failed save to a later read or a successful
 * retry.
 */
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "component/category/subcategory_selection/subcategory_selection_widget_state.h"
#include "list_page_fixture.h"
#include "repositories/subcategory_repository.h"

namespace {

// The subcategory picker of the wallet's Food category against a real dovra-backend.
class SubcategorySelectionTest : public ListPageTest {
protected:
    std::unique_ptr<SubcategorySelectionWidgetState> picker(qint64 categoryId) {
        auto state = std::make_unique<SubcategorySelectionWidgetState>();
        state->setCategoryId(categoryId);
        // loaded() has to turn true for id 0 as well, since the test without a category id goes
        // through here too.
        EXPECT_TRUE(waitUntil([&] { return state->loaded(); }, 5000));
        return state;
    }
    void typeAndSave(SubcategorySelectionWidgetState& state, const QString& text) {
        state.openAddField();
        state.setText(text);
        runTask(state.runSave(), 10000);
    }
    const QString offline = QStringLiteral("You're offline. Some features aren't available right now.");
};

TEST_F(SubcategorySelectionTest, AnInsertBeyondTheTimeLimitShowsTheOfflineLineAndKeepsTheText) {
    auto state = picker(food);
    // The save gives up after 300 ms while the backend answers after 1500 ms, so the limit is
    // passed but the row is still written.
    state->setSaveTimeLimitMs(300);
    injectFault(QJsonObject{{"path", "/rest/v1/subcategory"}, {"delay_ms", 1500}, {"times", 1}});
    typeAndSave(*state, QStringLiteral("Lunch"));
    EXPECT_EQ(state->errorMessage(), offline);
    EXPECT_EQ(state->text(), QStringLiteral("Lunch"));
    EXPECT_TRUE(state->addingSubcategory());
    // The late insert still lands and shows at the next read; the line stays.
    QTest::qWait(2000);
    runTask(state->query());
    ASSERT_EQ(state->subcategories().size(), 1);
    EXPECT_EQ(state->errorMessage(), offline);

    state->setText(QStringLiteral("Lunch!"));
    EXPECT_TRUE(state->errorMessage().isEmpty()) << "typing clears the line";
}

TEST_F(SubcategorySelectionTest, RefusedSavesSayWhyAndWriteNothing) {
    auto state = picker(food);
    typeAndSave(*state, QStringLiteral("   "));
    EXPECT_EQ(state->titleError(), QStringLiteral("Subcategory title is required")) << "blanks only are refused";

    // One refusal only, so the second runSave() below gets through with the text that was kept.
    injectFault(QJsonObject{{"path", "/rest/v1/subcategory"}, {"status", 403}, {"times", 1}});
    typeAndSave(*state, QStringLiteral("Dinner"));
    EXPECT_EQ(state->errorMessage(), QStringLiteral("This could not be saved. Please try again."))
        << "a refusal is not the offline text";
    EXPECT_EQ(state->text(), QStringLiteral("Dinner"));
    state->refresh();
    runTask(state->query());
    EXPECT_TRUE(state->subcategories().isEmpty());

    runTask(state->runSave());
    EXPECT_TRUE(state->errorMessage().isEmpty());
    EXPECT_FALSE(state->addingSubcategory());
    EXPECT_TRUE(state->text().isEmpty());
    // The list refills after a save without the test asking for a read, hence the wait.
    ASSERT_TRUE(waitUntil([&] { return state->subcategories().size() == 1; }, 5000));
}

TEST_F(SubcategorySelectionTest, ACategoryWithoutAnIdOffersNothingToAdd) {
    auto state = picker(0);
    EXPECT_FALSE(state->canAdd());
    state->openAddField();
    EXPECT_FALSE(state->addingSubcategory());
    EXPECT_TRUE(state->subcategories().isEmpty());
}

TEST_F(SubcategorySelectionTest, APickHandsOverTheStoredTitleAndAnEmptyTitleReadsTitle) {
    // Inserted before the picker exists, so its first read already brings the row.
    runTask(repos().subcategory().insert({{"title", ""}, {"category_id", food}, {"user_id", userId}}));
    auto state = picker(food);
    ASSERT_EQ(state->subcategories().size(), 1);
    EXPECT_EQ(state->subcategories().first().toMap().value("title").toString(), QStringLiteral("title"));
    std::optional<SubcategoryDataStruct> picked;
    state->setOnSubcategorySelected([&](SubcategoryDataStruct s) -> QCoro::Task<void> {
        picked = s;
        co_return;
    });
    QSignalSpy closes(state.get(), &SubcategorySelectionWidgetState::closeRequested);
    runTask(state->runTapRow(0));
    ASSERT_TRUE(picked);
    // The word "title" is only what the row displays; the opener gets the empty string that was
    // stored.
    EXPECT_EQ(picked->title(), QString());
    EXPECT_EQ(closes.count(), 1);
}

}  // namespace
