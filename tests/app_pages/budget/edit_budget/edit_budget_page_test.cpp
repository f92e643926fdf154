/*
 * Opens the budget edit page on a stored budget, drives its state object through saves and a
 * delete, and reads the backend's rows back after them. SetUp stores the budget and record()
 * builds the same budget again as the page's parameter, so the two have to agree on title, amount,
 * wallet and category. The helpers read the link tables as sets of ids, which lets a test compare
 * what a save left behind in one line. Injected faults make a chosen request fail, to show that a
 * save or delete that breaks halfway leaves the old rows.
 */
#include <gtest/gtest.h>

#include "app_pages/budget/edit_budget/edit_budget_widget_state.h"
#include "budget_form_fixture.h"
#include "component/budget/confirm_delete_budget/confirm_delete_budget_widget_state.h"

namespace {

const QString kEditUrl = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/budget/edit_budget/EditBudgetWidget.qml");

// A stored budget "Groceries" of 150 on Main's Food, opened as the budget list opens it.
class EditBudgetPageTest : public BudgetFormTest {
protected:
    void SetUp() override {
        BudgetFormTest::SetUp();
        // A skip in the base SetUp returns only from that function, so this one has to stop by
        // itself before it uses a backend that may not be there.
        if (IsSkipped()) return;
        budgetId = newBudget("Groceries", 150, recurrence, {wallet}, {food});
    }
    BudgetMultiCatInputStruct record() const {
        BudgetMultiCatInputStruct r;
        r.budgetId = budgetId;
        r.budgetTitle = QStringLiteral("Groceries");
        r.budgetAmount = 150;
        // Without a recurrence the field stays unset instead of holding an empty text.
        if (!recurrence.isEmpty()) r.budgetRecurrence = recurrence;
        // Midnight on 1 May 2025. The first test expects this day on the page and the same clock
        // time in the stored row, so a shift between time zones would show up there.
        r.systemStartDate = QDateTime(QDate(2025, 5, 1), QTime(0, 0));
        r.walletId = wallet;
        CategoryDataStruct c;
        c.id = food;
        c.title = QStringLiteral("Food");
        c.type = QStringLiteral("Expense");
        r.categoriesData = QList<CategoryDataStruct>{c};
        return r;
    }
    EditBudgetWidgetState* open() {
        auto* s = openPage<EditBudgetWidgetState>(kEditUrl, {{"selectedBudget", record().serialize()},
                                                             {"walletList", walletMaps()}});
        EXPECT_TRUE(s);
        if (s) {
            // Options and the chip for the stored Food can arrive after the load, so both are
            // waited for before a test taps anything. ASSERT cannot be used in a function that
            // returns a value; after a timeout the test is marked failed but the caller still gets
            // the page.
            EXPECT_TRUE(waitUntil([&] { return !s->categoryOptions().isEmpty() && s->categoryChips().size() == 1; }));
        }
        return s;
    }
    // A set hides duplicates: a wallet linked twice looks the same as one linked once. The tests
    // add rowCount where that difference matters.
    QSet<qint64> linkedWallets() { return column("budget_wallet_links", "wallet_id"); }
    QSet<qint64> linkedCategories() { return column("budget_category_links", "category_id"); }

    // Read by SetUp for the stored row and again by record(), so a derived fixture has to change
    // it before the base SetUp runs.
    QString recurrence = QStringLiteral("monthly");
    qint64 budgetId = 0;
};

TEST_F(EditBudgetPageTest, OpensOnTheStoredBudgetAndReplacesItsWalletSet) {
    EditBudgetWidgetState* s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->titleText(), "Groceries");
    EXPECT_EQ(s->amountFieldValue(), "150");
    // The field shows the amount as 150, while the process-wide app state holds the same amount as
    // 150.0.
    EXPECT_EQ(FFAppState::instance().amountText(), "150.0");
    EXPECT_EQ(s->selectedWalletIds(), QList<qint64>{wallet});
    EXPECT_EQ(s->headingKey(), "nnlmzotg");
    EXPECT_EQ(s->startDateText(), "May 1, 2025");

    // Adds the second wallet. Its own Food row, cardFood, joins the chip already there, so the
    // badge counts 2 and the save below links both food and cardFood.
    runTask(s->runTapWallet(card));
    EXPECT_EQ(s->categoryChips().first().toMap().value("badge").toMap().value("walletsCovered").toInt(), 2)
        << "the picked Food now stands for both wallets' rows";
    screenshot("budget/edit_en.png");
    LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("hi")));
    // Delivers the events queued by the language change before the drop-down's index is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(page->find(QStringLiteral("recurrenceDropDown"))->property("currentIndex").toInt(), 3)
        << "the labels of another language keep the drop-down on the stored value";
    screenshot("budget/edit_hi.png");
    LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("en")));

    s->setTitleText(QStringLiteral("Food shop"));
    ASSERT_TRUE(runTask(s->runSave()));
    EXPECT_EQ(linkedWallets(), (QSet<qint64>{wallet, card}));
    EXPECT_EQ(linkedCategories(), (QSet<qint64>{food, cardFood}));
    EXPECT_EQ(rowCount("budget_wallet_links"), 2) << "the old link was replaced, not kept beside";
    const QJsonObject b = backendRows("budget?select=*").first().toObject();
    EXPECT_EQ(b.value("title").toString(), "Food shop");
    // The first 19 characters are the date and time down to the second; a fraction or zone suffix
    // after them is left out of the comparison.
    EXPECT_EQ(b.value("start_date").toString().left(19), "2025-05-01T00:00:00");
    EXPECT_EQ(b.value("user_id").toString(), userId);
}

// The faults hit three different steps of one save. After each of them the backend must look as it
// did before, so steps that had already succeeded have to be undone.
TEST_F(EditBudgetPageTest, AFailedStepKeepsTheOldLinksAndTheRow) {
    struct Case {
        const char* what;
        QJsonObject fault;
    };
    // In the first case skip 1 lets one matching POST through and times 1 fails the next, so a new
    // category link is already written when the error comes.
    const std::vector<Case> cases{
        {"second new category link", {{"path", "/rest/v1/budget_category_links"}, {"method", "POST"}, {"status", 500},
                                      {"skip", 1}, {"times", 1}}},
        {"deleting the old category links", {{"path", "/rest/v1/budget_category_links"}, {"method", "DELETE"},
                                             {"status", 500}, {"times", 1}}},
        {"the row update", {{"path", "/rest/v1/budget"}, {"method", "PATCH"}, {"status", 500}, {"times", 1}}},
    };
    EditBudgetWidgetState* s = open();
    ASSERT_TRUE(s);
    // Both edits are made once, before the loop: they outlive a failed save, so the rounds all
    // send the same change.
    runTask(s->runTapWallet(card));
    s->setTitleText(QStringLiteral("Changed"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        injectFault(c.fault);
        EXPECT_FALSE(runTask(s->runSave()));
        // A fault that was not used up would otherwise hit the next round's save and blur which
        // step failed.
        clearFaults();
        EXPECT_EQ(linkedWallets(), QSet<qint64>{wallet});
        EXPECT_EQ(linkedCategories(), QSet<qint64>{food});
        EXPECT_EQ(rowCount("budget_wallet_links"), 1);
        EXPECT_EQ(rowCount("budget_category_links"), 1);
        EXPECT_EQ(backendRows("budget?select=title").first().toObject().value("title").toString(), "Groceries");
        EXPECT_EQ(s->titleText(), "Changed") << "the edits stay for another try";
    }
    // With no fault left the same page saves the same edits, so the failed tries left nothing
    // behind that blocks a later one.
    ASSERT_TRUE(runTask(s->runSave()));
    EXPECT_EQ(linkedCategories(), (QSet<qint64>{food, cardFood}));
}

class EditBudgetWithoutRecurrenceTest : public EditBudgetPageTest {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, which stores the budget; cleared afterwards, the row
        // would still say monthly.
        recurrence.clear();
        EditBudgetPageTest::SetUp();
    }
};

TEST_F(EditBudgetWithoutRecurrenceTest, AnEmptyStoredRecurrenceMustBeChosenBeforeSaving) {
    EditBudgetWidgetState* s = open();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->recurrence().isEmpty());
    EXPECT_FALSE(runTask(s->runSave()));
    EXPECT_EQ(AppPresenter::instance().toastMessage(), "Please select a recurrence period for your budget.");
    s->chooseRecurrence(QStringLiteral("weekly"));
    ASSERT_TRUE(runTask(s->runSave()));
    EXPECT_EQ(backendRows("budget?select=recurrence").first().toObject().value("recurrence").toString(), "weekly");
}

TEST_F(EditBudgetPageTest, TheDeleteDialogRemovesTheBudgetAndItsLinks) {
    // A second budget on the other wallet. A delete that forgot to filter by budget would take its
    // row and links too, and the sets at the end would be empty.
    const qint64 other = newBudget("Other", 10, "monthly", {card}, {cardFood});
    EditBudgetWidgetState* s = open();
    ASSERT_TRUE(s);
    page->click(QStringLiteral("deleteButton"));
    QQuickItem* dialogCard = nullptr;
    // The condition stores the item it finds, so dialogCard is set once the wait succeeds.
    ASSERT_TRUE(waitUntil([&] { return (dialogCard = page->findShown(QStringLiteral("confirmDeleteBudget"))) != nullptr; }));
    auto* dialog = dialogCard->property("dialogState").value<ConfirmDeleteBudgetWidgetState*>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->question(), "Are you sure you want to remove Groceries?");
    screenshot("budget/delete_dialog_en.png");

    // The fault is used up by the first try, so the second runDelete on the same dialog goes
    // through without clearFaults.
    injectFault({{"path", "/rest/v1/budget"}, {"method", "DELETE"}, {"status", 500}, {"times", 1}});
    EXPECT_FALSE(runTask(dialog->runDelete()));
    EXPECT_EQ(rowCount("budget"), 2) << "a failed delete keeps the budget; the dialog stays";
    ASSERT_TRUE(runTask(dialog->runDelete()));
    EXPECT_EQ(column("budget", "id"), QSet<qint64>{other});
    EXPECT_EQ(linkedWallets(), QSet<qint64>{card}) << "only the other budget's links remain";
    EXPECT_EQ(linkedCategories(), QSet<qint64>{cardFood});
}

}  // namespace
