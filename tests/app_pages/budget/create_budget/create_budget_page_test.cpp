/*
 * Covers the manual budget form from opening to the rows it writes. The fixture opens the page on
 * the current wallet and can fill in a budget shared by two wallets; the tests then act through
 * real clicks and keys or straight on the page state, and look at the backend, the toasts and the
 * dialogs. A save checks its inputs first, then writes the budget with its wallet and category
 * links as one unit, so a failure at a link must leave no rows. The amount lives in FFAppState as
 * well as in the field, and the wallets selected decide which categories can be picked and linked.
 */
#include <gtest/gtest.h>

#include "app_pages/budget/create_budget/create_budget_widget_state.h"
#include "budget_form_fixture.h"
#include "kivo/presenter/dialog_request.h"
#include "l10n/auth_strings.h"
#include "screenshot_path.h"

namespace {

const QString kCreateUrl = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/budget/create_budget/CreateBudgetWidget.qml");

class CreateBudgetPageTest : public BudgetFormTest {
protected:
    // The page on the current wallet, with its options loaded.
    CreateBudgetWidgetState* open() {
        auto* s = openPage<CreateBudgetWidgetState>(kCreateUrl, {{"walletList", walletMaps()}});
        EXPECT_TRUE(s);
        if (s) {
            // Category options arrive after the page has loaded, and a pick made before that would
            // find none.
            EXPECT_TRUE(waitUntil([&] { return !s->categoryOptions().isEmpty(); }));
        }
        return s;
    }
    // Groceries of 1,200 over Main and Card with Food picked once for both.
    CreateBudgetWidgetState* fillGroceriesOverBothWallets() {
        CreateBudgetWidgetState* s = open();
        if (!s) return nullptr;
        s->setTitleText(QStringLiteral("Groceries"));
        typeAmount(QStringLiteral("1200"));
        EXPECT_EQ(FFAppState::instance().amountText(), "1200") << "the field writes the app state";
        // The wallet is added before the picker opens, so that one pick of Food can cover both
        // wallets. Main is already selected on opening and stays first in the list.
        runTask(s->runTapWallet(card));
        EXPECT_EQ(s->selectedWalletIds(), (QList<qint64>{wallet, card}));
        CategorySelectionWidgetState* picker = openPicker();
        EXPECT_TRUE(picker);
        if (!picker) return s;
        pick(picker, QStringLiteral("Food"));
        EXPECT_TRUE(waitUntil([&] { return s->selectedCategories().size() == 1; }));
        return s;
    }
};

TEST_F(CreateBudgetPageTest, OneSaveWritesTheBudgetItsWalletsAndFoodInEachWallet) {
    CreateBudgetWidgetState* s = fillGroceriesOverBothWallets();
    ASSERT_TRUE(s);
    const QVariantMap chip = s->categoryChips().first().toMap();
    EXPECT_TRUE(chip.value("showBadge").toBool());
    // The badge compares two counts: wallets that have the category, and wallets selected. Here
    // Food is in 2 of 2.
    EXPECT_EQ(chip.value("badge").toMap().value("walletsCovered").toInt(), 2);
    EXPECT_EQ(chip.value("badge").toMap().value("selectedCount").toInt(), 2);
    screenshot("budget/create_en.png");
    LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("hi")));
    QCoreApplication::processEvents();
    screenshot("budget/create_hi.png");
    LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("en")));

    ASSERT_TRUE(runTask(s->runSave()));
    const QJsonArray budgets = backendRows("budget?select=*");
    ASSERT_EQ(budgets.size(), 1);
    const QJsonObject b = budgets.first().toObject();
    EXPECT_EQ(b.value("title").toString(), "Groceries");
    EXPECT_DOUBLE_EQ(b.value("amount").toDouble(), 1200);
    // A budget row holds one wallet id, so a shared budget stores the first one there and lists
    // all of them in budget_wallet_links.
    EXPECT_EQ(b.value("wallet_id").toInteger(), wallet) << "the first wallet selected";
    EXPECT_EQ(b.value("recurrence").toString(), "monthly");
    // The first 16 characters reach to the minute, which leaves out the seconds of the save.
    EXPECT_EQ(b.value("start_date").toString().left(16), "2025-05-20T12:00") << "no day picked: the moment of saving";
    EXPECT_EQ(column("budget_wallet_links", "wallet_id"), (QSet<qint64>{wallet, card}));
    // Food is a separate category in each wallet, so the single pick ends in two links with
    // different ids.
    EXPECT_EQ(column("budget_category_links", "category_id"), (QSet<qint64>{food, cardFood}));
    // The amount is reset in the app state too, which is shared beyond this page.
    EXPECT_EQ(FFAppState::instance().amountText(), "0");
    EXPECT_EQ(featureEvents("budget", "manual"), 1);
}

TEST_F(CreateBudgetPageTest, AFailedLinkLeavesNothingAndARetryMakesOneBudget) {
    CreateBudgetWidgetState* s = fillGroceriesOverBothWallets();
    ASSERT_TRUE(s);
    // Year, month and day, with the month counted from 1: 6 is June. A picker closed without a day
    // reports zeros.
    s->datePickerClosedOn(2025, 6, 3);
    s->datePickerClosedOn(0, 0, 0);  // dismissed later: the day stays
    EXPECT_EQ(s->startDateText(), "Jun 3, 2025");
    // Skipping one request lets the first of the two category links through, so at the failure
    // there is already a budget with links to take back.
    injectFault({{"path", "/rest/v1/budget_category_links"}, {"method", "POST"}, {"status", 500}, {"skip", 1},
                 {"times", 1}});
    EXPECT_FALSE(runTask(s->runSave()));
    EXPECT_EQ(AppPresenter::instance().toastMessage(), AuthStrings::somethingWentWrong());
    EXPECT_EQ(rowCount("budget"), 0);
    EXPECT_EQ(rowCount("budget_wallet_links"), 0);
    EXPECT_EQ(rowCount("budget_category_links"), 0);
    EXPECT_EQ(s->titleText(), "Groceries") << "the inputs stay";
    EXPECT_EQ(s->selectedCategories().size(), 1);
    EXPECT_FALSE(s->saving());
    EXPECT_EQ(featureEvents("budget", "manual"), 0) << "a failed save is no creation";

    // The same inputs are saved again without being entered anew, and the fault is used up. One
    // budget, not two, shows that the first attempt left nothing behind.
    ASSERT_TRUE(runTask(s->runSave()));
    EXPECT_EQ(rowCount("budget"), 1);
    EXPECT_EQ(rowCount("budget_category_links"), 2);
    EXPECT_EQ(backendRows("budget?select=start_date").first().toObject().value("start_date").toString().left(19),
              "2025-06-03T00:00:00") << "a picked day at local midnight";
}

// The amount's check waits for the user: not on opening, nor on a tap into the field
// or a caret moved along it, but once the amount is edited.
TEST_F(CreateBudgetPageTest, TheAmountErrorWaitsForAnEdit) {
    CreateBudgetWidgetState* s = open();
    ASSERT_TRUE(s);
    page->settle(300);
    // Looks the error up on the page at each call, since amountError alone would not tell whether
    // it is shown.
    const auto errorShown = [&] { return page->findShown(QStringLiteral("commaTextFieldError")) != nullptr; };
    EXPECT_TRUE(s->amountError().isEmpty());
    EXPECT_FALSE(errorShown()) << "no error before any input";
    page->click(page->findShown(QStringLiteral("commaTextField")));
    page->pressKey(Qt::Key_Left);
    page->pressKey(Qt::Key_End);
    page->settle(100);
    EXPECT_FALSE(errorShown()) << "a tap and the caret's moves are no edit";
    ASSERT_TRUE(page->saveScreenshot(testScreenshotPath(QStringLiteral("budget_form/create_untouched.png"))));
    typeAmount(QStringLiteral("5"));
    EXPECT_FALSE(errorShown());
    // The 5 typed over the initial amount is the only character, so one Backspace empties the
    // field.
    page->pressKey(Qt::Key_Backspace);
    page->settle(100);
    EXPECT_TRUE(errorShown()) << "an emptied amount is checked";
    EXPECT_EQ(s->amountError(), "Enter an amount greater than zero.");
    typeAmount(QStringLiteral("40"));
    EXPECT_FALSE(errorShown());

    // A day picked with the mouse closes the picker, and the click goes no further: not to
    // the date field (which would open the picker again) nor to "Add category" below it.
    page->click(page->findShown(QStringLiteral("startDateField")));
    QObject* picker = page->root()->findChild<QObject*>(QStringLiteral("datePicker"));
    ASSERT_TRUE(picker);
    ASSERT_TRUE(waitUntil([&] { return picker->property("opened").toBool(); }));
    page->settle(300);
    // Searches for a day whose cell lies over the chip, since that depends on the month shown and
    // on the layout. Days 1 to 28 exist in every month.
    for (int day = 1; day <= 28; ++day) {
        QQuickItem* cell = page->findShown(QStringLiteral("datePickerDay_%1").arg(day));
        ASSERT_TRUE(cell) << day;
        // The picker and the page have their own coordinates, so the cell's centre goes through
        // scene coordinates before it is tested against the chip.
        const QPointF at = cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2));
        const QPointF onAdd = page->findShown(QStringLiteral("addCategoryChip"))->mapFromScene(at);
        if (!page->findShown(QStringLiteral("addCategoryChip"))->contains(onAdd)) continue;
        page->click(cell);  // this day lies over "Add category"
        ASSERT_TRUE(waitUntil([&] { return !picker->property("visible").toBool(); }));
        // Gives a click that went through to the page time to show its effect; checked at once, a
        // picker about to open again would still look closed.
        page->settle(500);
        EXPECT_FALSE(picker->property("visible").toBool()) << "the picker stays closed";
        // The sheet may not exist yet, and a null one counts as not opened.
        QObject* sheet = page->root()->findChild<QObject*>(QStringLiteral("categorySheet"));
        EXPECT_FALSE(sheet && sheet->property("visible").toBool()) << "the click did not reach the page";
        EXPECT_EQ(s->startDate()->date().day(), day);
        return;
    }
    // Reached only when no cell lies over the chip. The test then fails instead of passing without
    // having checked the click.
    ADD_FAILURE() << "no day of the picker lies over Add category";
}

TEST_F(CreateBudgetPageTest, SaveChecksStopBeforeAnyWrite) {
    CreateBudgetWidgetState* s = open();
    ASSERT_TRUE(s);
    // One save reports both faults of the input, title and amount, not just the first it meets.
    EXPECT_FALSE(runTask(s->runSave()));
    EXPECT_EQ(s->titleError(), "Title must not be empty!");
    EXPECT_EQ(s->amountError(), "Enter an amount greater than zero.") << "the page starts on 0";

    s->setTitleText(QStringLiteral("  "));
    EXPECT_TRUE(s->titleError().isEmpty()) << "blanks are a title";
    s->amountEdited(QStringLiteral("50"));
    // Title and amount are valid now, so the save gets as far as the missing category.
    EXPECT_FALSE(runTask(s->runSave()));
    EXPECT_EQ(AppPresenter::instance().toastMessage(), "Please select at least one category.");

    // A dollar selection dims the euro wallet, and tapping it changes nothing.
    QVariantMap euroChip;
    for (const QVariant& c : s->walletChips())
        if (c.toMap().value("id").toLongLong() == euro) euroChip = c.toMap();
    EXPECT_TRUE(euroChip.value("dimmed").toBool());
    runTask(s->runTapWallet(euro));
    EXPECT_EQ(AppPresenter::instance().toastMessage(), "Only USD wallets can share a budget.");
    EXPECT_EQ(s->selectedWalletIds(), QList<qint64>{wallet});

    // Main was the only wallet selected, so this tap leaves none, and the options go with it.
    runTask(s->runTapWallet(wallet));
    EXPECT_TRUE(s->categoryOptions().isEmpty());
    // Neither a wallet nor a category is selected now, and the toast names the wallet: that check
    // comes before the one for categories.
    EXPECT_FALSE(runTask(s->runSave()));
    EXPECT_EQ(AppPresenter::instance().toastMessage(), "Please select at least one wallet.");

    // Any wallet can start a new selection; its currency becomes the budget's.
    runTask(s->runTapWallet(euro));
    EXPECT_EQ(s->selectedCurrency(), "EUR");
    EXPECT_EQ(rowCount("budget"), 0);
}

TEST_F(CreateBudgetPageTest, APlainPickOfTheOtherTypeIsRefusedWithANotice) {
    CreateBudgetWidgetState* s = open();
    ASSERT_TRUE(s);
    s->setTitleText(QStringLiteral("Pay"));
    s->amountEdited(QStringLiteral("10"));
    CategoryDataStruct salaryCategory;
    salaryCategory.id = salary;
    salaryCategory.title = QStringLiteral("Salary");
    salaryCategory.type = QStringLiteral("Income");
    // Hands the category to the page directly, past the picker, so that the check made on saving
    // is the one that meets the wrong type.
    s->categoryPicked(salaryCategory);
    // The save stays open until its notice is answered, so it is held here and finished after the
    // answer.
    auto save = s->runSave();
    ASSERT_TRUE(waitUntil([] { return AppPresenter::instance().currentDialog() != nullptr; }));
    EXPECT_EQ(AppPresenter::instance().currentDialog()->property("title").toString(),
              "That category isn't an Expense category");
    // Even a confirmed notice does not let the save go on: it still returns false.
    AppPresenter::instance().currentDialog()->answer(true);
    EXPECT_FALSE(runTask(std::move(save)));

    // The type chip starts the choice over, also for the income goal.
    s->tapType(QStringLiteral("Income"));
    EXPECT_TRUE(s->selectedCategories().isEmpty());
    EXPECT_EQ(s->headingKey(), "u5vpswwf");
    EXPECT_EQ(rowCount("budget"), 0);
}

TEST_F(CreateBudgetPageTest, APartlyCoveredCategoryAsksAndTracksOnlyTheWalletsThatHaveIt) {
    // The new wallet has no Food. It is created before the page opens, because the page gets its
    // list of wallets as a property on opening.
    const qint64 trip = newWallet("Trip", "USD", "$");
    CreateBudgetWidgetState* s = open();
    ASSERT_TRUE(s);
    runTask(s->runTapWallet(card));
    runTask(s->runTapWallet(trip));
    CategorySelectionWidgetState* picker = openPicker();
    ASSERT_TRUE(picker);
    pick(picker, QStringLiteral("Food"));
    // Food is in Main and Card but not in Trip, 2 of 3 wallets, so the picker asks before it hands
    // the category to the page.
    ASSERT_TRUE(waitUntil([&] { return picker->coverageDialog() != nullptr; }));
    EXPECT_EQ(picker->coverageDialog()->title(), "\"Food\" isn't in every wallet");
    screenshot("budget/coverage_dialog_en.png");
    LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("hi")));
    QCoreApplication::processEvents();
    screenshot("budget/coverage_dialog_hi.png");
    LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("en")));
    picker->coverageDialog()->trackCoveredOnly();
    ASSERT_TRUE(waitUntil([&] { return s->selectedCategories().size() == 1; }));
    EXPECT_EQ(s->categoryChips().first().toMap().value("badge").toMap().value("walletsCovered").toInt(), 2);
    // Only categories that exist can be linked: one Food for each covered wallet, and nothing for
    // Trip.
    EXPECT_EQ(s->linkedCategoryIds(), (QList<qint64>{food, cardFood}));

    // Dropping the card recounts the badge; dropping Main as well leaves Food in no
    // selected wallet, so it goes.
    runTask(s->runTapWallet(card));
    // Main and Trip are left, so the selected count falls from 3 to 2, although only Main still
    // has Food.
    EXPECT_EQ(s->categoryChips().first().toMap().value("badge").toMap().value("selectedCount").toInt(), 2);
    // Trip alone remains selected after this tap.
    runTask(s->runTapWallet(wallet));
    EXPECT_TRUE(s->selectedCategories().isEmpty());
}

}  // namespace
