/*
 * Opens each picker sheet of a QML harness in English and then in Vietnamese, brings it into the
 * state worth seeing and saves a picture. The test fills the backend and the app state first,
 * loads the page once and then repeats the same walk per language: open() returns the sheet's
 * state object, the test drives it, shot() saves and close() puts the sheet away. The checks along
 * the way mostly make sure that a picture shows the intended state.
 */
#include <gtest/gtest.h>

#include "component/budget/budget_category_options/budget_category_option.h"
#include "component/category/category_selection/category_selection_widget_state.h"
#include "component/category/subcategory_selection/subcategory_selection_widget_state.h"
#include "kivo/internationalization/localizations_scope.h"
#include "list_page_fixture.h"

namespace {

// Offscreen pictures of the pickers: normal mode, budget mode with its badges, hint and
// coverage dialog, and the subcategory add field with its error line.
class PickersScreenshotsTest : public ListPageTest {
protected:
    void TearDown() override {
        // The language lives in a singleton that outlasts the test, so it is put back even if the
        // Vietnamese pass stopped half way.
        LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
        ListPageTest::TearDown();
    }
    QObject* sheet(const QString& name) {
        // Returns the first child with that object name, or null when the window has none.
        for (QObject* o : page->window()->findChildren<QObject*>(name)) return o;
        return nullptr;
    }
    template <typename State>
    State* open(const QString& name) {
        QObject* s = sheet(name);
        QMetaObject::invokeMethod(s, "open");
        State* state = nullptr;
        // The state is assigned inside the condition, so the pointer that ended the wait is the
        // one returned. After 3 seconds without a state the result is null, which callers have to
        // check.
        waitUntil([&] { return (state = s->property("pickerState").value<State*>()) != nullptr; }, 3000);
        return state;
    }
    void close(const QString& name) {
        QMetaObject::invokeMethod(sheet(name), "close");
        page->settle(300);
    }
    void shot(const QString& name) {
        // Settling first lets the sheet finish moving and painting. The name and language form the
        // path: "budget" in Vietnamese becomes category/vi/pickers-budget.png, so the two passes
        // do not overwrite each other.
        page->settle(600);
        const QString path = testScreenshotPath(QStringLiteral("category/") + LocalizationsScope::instance().languageCode() +
                                                QStringLiteral("/pickers-") + name + QStringLiteral(".png"));
        ASSERT_TRUE(page->saveScreenshot(path));
        std::printf("screenshot: %s\n", qPrintable(path));
    }
};

TEST_F(PickersScreenshotsTest, PickersInEnglishAndVietnamese) {
    const qint64 trip = newWallet("Trip", "USD", "$");
    const qint64 home = newWallet("Home", "USD", "$");
    newCategory(trip, "Food", "Expense");
    newCategory(trip, "Transport", "Expense");
    newCategory(home, "Food", "Expense");
    QList<CategoryDataStruct> listed;
    // Stored categories carry their row id, while the titles added below have none, so the normal
    // picker gets both kinds in one list, the last with an empty title.
    for (const CategoryRow& row : runTask(repos().category().queryForWallet(wallet, "Expense"))) {
        CategoryDataStruct c;
        c.title = row.title().value_or(QString());
        c.id = row.id();
        c.type = QStringLiteral("Expense");
        listed << c;
    }
    for (const char* title : {"Groceries", "Transport", "Coffee", ""}) {
        CategoryDataStruct c;
        c.title = QString::fromUtf8(title);
        c.type = QStringLiteral("Expense");
        listed << c;
    }
    FFAppState::instance().setCategoryListExpense(listed);

    page = std::make_unique<QmlTestHelper>();
    ASSERT_TRUE(page->load(QStringLiteral("qrc:/tests/component/category/category_selection/PickersHarness.qml"))) << page->errors().toStdString();
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("vi")}) {
        SCOPED_TRACE(language.toStdString());
        LocalizationsScope::instance().setAppLanguage(language);

        ASSERT_TRUE(open<CategorySelectionWidgetState>("normalPicker"));
        shot(QStringLiteral("category"));
        close("normalPicker");

        auto* budget = open<CategorySelectionWidgetState>("budgetPicker");
        ASSERT_TRUE(budget);
        auto selected = std::make_shared<QList<qint64>>(QList<qint64>{wallet, trip, home});
        BudgetCategoryPickerConfig config;
        QList<CategoryRow> rows;
        // Transport exists in Trip alone, so the merged options hold at least one that does not
        // cover all three wallets.
        for (qint64 w : *selected) rows << runTask(repos().category().queryForWallet(w, "Expense"));
        config.options = buildBudgetCategoryOptions(rows, selected);
        config.walletNamesById = {{wallet, "Main"}, {trip, "Trip"}, {home, "Home"}};
        config.selectedWalletIds = selected;
        budget->setBudgetConfig(config);
        ASSERT_TRUE(budget->showCoverage());
        shot(QStringLiteral("budget"));
        int partial = -1;
        const auto visible = budget->visibleBudgetOptions();
        for (int i = 0; i < visible.size(); ++i)
            if (!visible[i].coversEveryWallet()) partial = i;
        ASSERT_GE(partial, 0);
        budget->tapTile(partial);
        ASSERT_TRUE(waitUntil([&] { return budget->coverageDialog() != nullptr; }, 3000));
        shot(QStringLiteral("coverage-dialog"));
        // The tap is still waiting on its dialog; dismissing it ends that tap before the sheet
        // closes.
        budget->coverageDialog()->dismiss();
        close("budgetPicker");

        sheet("subPicker")->setProperty("categoryId", food);
        auto* sub = open<SubcategorySelectionWidgetState>("subPicker");
        ASSERT_TRUE(sub);
        // Loading must be over before the fault is set further down: it applies once to the
        // subcategory path, and a load still running could use it up in place of the save.
        ASSERT_TRUE(waitUntil([&] { return sub->loaded(); }, 5000));
        sub->openAddField();
        sub->setText(QStringLiteral("Lunch"));
        injectFault(QJsonObject{{"path", "/rest/v1/subcategory"}, {"status", 403}, {"times", 1}});
        runTask(sub->runSave());
        ASSERT_FALSE(sub->errorMessage().isEmpty());
        shot(QStringLiteral("subcategory-add-error"));
        close("subPicker");
    }
}

}  // namespace
