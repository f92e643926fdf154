#include "component/category/copy_category/copy_category_widget_state.h"
#include "l10n/app_strings.h"
#include "l10n/category_copy_strings.h"
#include "l10n/wallet_creation_strings.h"
#include "wallet_creation_fixture.h"

// The copy sheet of wallet creation, opened from step 2 against dovra-backend. The
// user's wallet "Main" holds Food, Uncategorised, Coffee and "grocery " (a built-in
// suggestion in other letters) as expenses, Salary (also built in) and Freelance as
// income.
namespace {

class CopyCategoryTest : public WalletCreationTest {
protected:
    void SetUp() override {
        WalletCreationTest::SetUp();
        if (IsSkipped()) return;
        for (const char* title : {"Uncategorised", "Coffee", "grocery "}) newCategory(wallet, title, "Expense");
        newCategory(wallet, "Freelance", "Income");
    }
    // Opens the sheet from step 2 and waits for its wallet list.
    CopyCategoryWidgetState* openSheet(CreateWallet2WidgetState*& step2) {
        step2 = openStep2({{"accountName", "Trip"}});
        if (!step2) return nullptr;
        tap("copyFromOtherWallet");
        QObject* sheet = copySheet();
        EXPECT_TRUE(waitUntil([&] { return sheet && sheet->property("opened").toBool(); }));
        auto* state = sheet ? sheet->property("sheetState").value<CopyCategoryWidgetState*>() : nullptr;
        page->settle(300);
        return state;
    }
    QObject* copySheet() {
        QQuickItem* step2 = page->findShown("createWallet2Page");
        return step2 ? step2->property("copySheet").value<QObject*>() : nullptr;
    }
    bool sheetOpen() {
        QObject* sheet = copySheet();
        return sheet && sheet->property("visible").toBool();
    }
    QStringList added(const QList<CategoryDataStruct>& now, const QList<CategoryDataStruct>& before) {
        QStringList titles;
        for (qsizetype i = before.size(); i < now.size(); ++i) titles << now[i].title() + '/' + now[i].type();
        return titles;
    }
};

TEST_F(CopyCategoryTest, CopiesTheMissingCategoriesOldestFirstAndASecondRunAddsNothing) {
    const QList<CategoryDataStruct> expenseBefore = FFAppState::instance().defaultCategoryExpense();
    const QList<CategoryDataStruct> incomeBefore = FFAppState::instance().defaultCategoryIncome();
    CreateWallet2WidgetState* step2 = nullptr;
    CopyCategoryWidgetState* sheet = openSheet(step2);
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->walletRows().size(), 1);
    EXPECT_EQ(sheet->selectedWalletId(), wallet) << "the first wallet is chosen";
    EXPECT_EQ(sheet->walletRows().first().toMap().value("currencyLine").toString(), "$ USD");
    pageShot("copy_category_sheet");

    tap("copyCategoryButton");
    ASSERT_TRUE(waitUntil([&] { return !sheetOpen(); }));
    const FFAppState& app = FFAppState::instance();
    EXPECT_EQ(added(app.defaultCategoryExpense(), expenseBefore), QStringList({"Food/Expense", "Coffee/Expense"}));
    EXPECT_EQ(added(app.defaultCategoryIncome(), incomeBefore), QStringList({"Freelance/Income"}));
    EXPECT_NE(chipIndex(step2->expenseChips(), "Coffee"), -1) << "step 2 shows the new suggestions";

    const qsizetype expenses = app.defaultCategoryExpense().size();
    tap("copyFromOtherWallet");
    ASSERT_TRUE(waitUntil([&] { return sheetOpen(); }));
    page->settle(300);
    tap("copyCategoryButton");
    ASSERT_TRUE(waitUntil([&] { return !sheetOpen(); }));
    EXPECT_EQ(app.defaultCategoryExpense().size(), expenses);
    EXPECT_EQ(app.defaultCategoryIncome().size(), incomeBefore.size() + 1);
}

TEST_F(CopyCategoryTest, AFailedReadSaysSoAndNoWalletToChooseSaysThat) {
    // Wallets and categories read from the backend here, which refuses categories.
    setLocalFirst(QStringLiteral("input,subcategory,profile"));
    injectFault({{"path", "/rest/v1/category"}, {"method", "GET"}, {"status", 500}});
    const qsizetype before = FFAppState::instance().defaultCategoryExpense().size();
    CreateWallet2WidgetState* step2 = nullptr;
    CopyCategoryWidgetState* sheet = openSheet(step2);
    ASSERT_TRUE(sheet);
    tap("copyCategoryButton");
    ASSERT_TRUE(waitUntil([&] { return toast() == WalletCreationStrings::categoriesLoadFailed(); }));
    EXPECT_TRUE(sheetOpen());
    EXPECT_EQ(FFAppState::instance().defaultCategoryExpense().size(), before);
    clearFaults();

    // With the only wallet archived there is none to choose: the sheet says so at once,
    // in place of an empty list, and its button only closes it.
    runTask(repos().wallet().updateMember({{"is_archived", true}}, userId, wallet));
    runTask(sheet->load());  // what its next opening reads
    ASSERT_TRUE(sheet->noWallets());
    page->settle(300);
    EXPECT_TRUE(sheet->walletRows().isEmpty());
    EXPECT_EQ(textOf("copyCategoryNoWallets"), CategoryCopyStrings::noWalletToCopyFrom());
    EXPECT_EQ(textOf("copyCategoryButton"), AppStrings::ok());
    pageShot("copy_category_no_wallet");
    // The failure's toast shows over the sheet's button; let it go first.
    AppPresenter::instance().dismissToast(AppPresenter::instance().toastId());
    ASSERT_TRUE(waitUntil([] { return !AppPresenter::instance().toastShown(); }, 3000));
    const int toasts = AppPresenter::instance().toastId();
    tap("copyCategoryButton");
    ASSERT_TRUE(waitUntil([&] { return !sheetOpen(); }));
    EXPECT_EQ(AppPresenter::instance().toastId(), toasts) << "no \"No wallet selected\" after the sheet said why";
}

}  // namespace
