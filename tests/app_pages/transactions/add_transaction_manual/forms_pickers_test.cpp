/*
 * Walks through the add form with its real category and subcategory sheets: it creates a category,
 * picks it, creates a subcategory beneath it, picks that and saves the entry. Taps and typing go
 * through the window, while the choice of a tile or row is made on the sheet's state object, which
 * sheetState() fetches once the sheet is open. Each sheet has to be seen closed before the test
 * goes on to what lies below it. The saved row is finally read back with the titles of both
 * choices.
 */
#include "forms_fixture.h"

#include "backend/schema/structs/category_data_struct.h"
#include "component/category/category_selection/category_selection_widget_state.h"
#include "component/category/subcategory_selection/subcategory_selection_widget_state.h"

namespace {

// Has internal linkage, so it doesn't clash with the constant of the same name in
// forms_add_test.cpp.
const QString kAddPage = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/transactions/add_transaction_manual/AddTransactionManualWidget.qml");

// The manual add form with the real category and subcategory pickers.
class FormPickersTest : public FormsTest {
protected:
    // Waits up to 5 seconds for an open sheet whose pickerState holds a State. Gives null on
    // timeout or when the state is of another type, so callers must check the result before using
    // it.
    template <typename State>
    State* sheetState(const QString& sheetName) {
        QObject* sheet = nullptr;
        waitUntil([&] {
            sheet = findSheet(sheetName);
            return sheet && sheet->property("pickerState").value<State*>();
        }, 5000);
        return sheet ? sheet->property("pickerState").value<State*>() : nullptr;
    }
    // Searches all descendants of the window and skips sheets that exist but aren't open. Null
    // therefore also means closed, which is how the test waits for a sheet to go away.
    QObject* findSheet(const QString& name) {
        for (QObject* o : qml.window()->findChildren<QObject*>(name))
            if (o->property("opened").toBool()) return o;
        return nullptr;
    }
};

}  // namespace

TEST_F(FormPickersTest, AddedCategoryAndSubcategoryArePickedAndSavedWithTheRow) {
    CategoryDataStruct food;
    food.title = QStringLiteral("Food");
    food.id = categoryIds.value(QStringLiteral("Food"));
    food.type = QStringLiteral("Expense");
    openPage(kAddPage, {{"category", food.serialize()}});
    // Taken before anything is added, it serves twice: as the old size of the grid and as the
    // zero-based index of the new tile. With 6 categories listed, the new one is tile 6.
    const int listed = FFAppState::instance().categoryListExpense().size();

    tap(QStringLiteral("categoryTile"));
    auto* picker = sheetState<CategorySelectionWidgetState>(QStringLiteral("categorySheet"));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->tiles().size(), listed);
    tap(QStringLiteral("addCategoryButton"));
    typeInto(QStringLiteral("categoryTitleField"), QStringLiteral("Snacks"));
    tap(QStringLiteral("categoryFormSave"));
    ASSERT_TRUE(waitUntil([&] { return picker->tiles().size() == listed + 1; }, 10000));
    EXPECT_EQ(picker->tiles().last().toMap().value("title").toString(), QStringLiteral("Snacks")) << "last in the grid";
    EXPECT_EQ(FFAppState::instance().categoryListExpense().last().title(), QStringLiteral("Snacks"));
    EXPECT_EQ(item(QStringLiteral("categoryTitle"))->property("text").toString(), QStringLiteral("Food"))
        << "created, not picked";
    // The create sheet must be gone before a tile of the picker is chosen.
    ASSERT_TRUE(waitUntil([&] { return !findSheet(QStringLiteral("createCategorySheet")); }, 5000));

    picker->tapTile(listed);
    ASSERT_TRUE(waitUntil([&] { return !findSheet(QStringLiteral("categorySheet")); }, 5000));
    qml.settle(200);
    EXPECT_EQ(item(QStringLiteral("categoryTitle"))->property("text").toString(), QStringLiteral("Snacks"));
    // The id is read from the app's list and later ties the subcategory sheet and the saved row to
    // this very category.
    const qint64 snacks = FFAppState::instance().categoryListExpense().last().id();

    tap(QStringLiteral("subcategoryTile"));
    auto* subPicker = sheetState<SubcategorySelectionWidgetState>(QStringLiteral("subcategorySheet"));
    ASSERT_NE(subPicker, nullptr);
    // An empty list proves nothing until loading has finished, so the test waits for it before
    // checking that the new category has no subcategories.
    ASSERT_TRUE(waitUntil([&] { return subPicker->loaded(); }, 5000));
    EXPECT_EQ(subPicker->categoryId(), snacks);
    EXPECT_TRUE(subPicker->subcategories().isEmpty());
    EXPECT_NE(item(QStringLiteral("noSubcategoryText")), nullptr);
    tap(QStringLiteral("addSubcategoryButton"));
    typeInto(QStringLiteral("subcategoryField"), QStringLiteral(" Lunch "));
    tap(QStringLiteral("subcategorySave"));
    ASSERT_TRUE(waitUntil([&] { return subPicker->subcategories().size() == 1; }, 10000));
    EXPECT_EQ(subPicker->subcategories().first().toMap().value("title").toString(), QStringLiteral("Lunch"))
        << "stored trimmed";
    EXPECT_FALSE(subPicker->addingSubcategory());
    subPicker->tapRow(0);
    ASSERT_TRUE(waitUntil([&] { return !findSheet(QStringLiteral("subcategorySheet")); }, 5000));
    qml.settle(200);
    EXPECT_EQ(item(QStringLiteral("subcategoryTitle"))->property("text").toString(), QStringLiteral("Lunch"));

    typeInto(QStringLiteral("itemFieldInput"), QStringLiteral("Chips"));
    typeInto(QStringLiteral("commaTextField"), QStringLiteral("3"));
    pressSave();
    // Reads the view instead of the table because the checks need the category and subcategory
    // titles beside the id. The request carries the signed-in user's token, and the filter on the
    // item name must match exactly one row.
    const QJsonArray saved = BackendHttp(backend).get(QStringLiteral("/rest/v1/input_view?item=eq.Chips"),
                                                      client->currentSession()->accessToken).array();
    ASSERT_EQ(saved.size(), 1);
    const QJsonObject entry = saved.first().toObject();
    EXPECT_EQ(entry.value("category_id").toInteger(), snacks);
    EXPECT_EQ(entry.value("category_title").toString(), QStringLiteral("Snacks"));
    EXPECT_EQ(entry.value("subcategory_title").toString(), QStringLiteral("Lunch"));
}
