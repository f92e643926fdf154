/*
 * Walks through the three wallet creation pages and then checks the wallet, its categories, the
 * owner's membership and the profile on the backend. Chips are found by the title they show, so
 * the same helpers work in another language. The name travels as a route parameter, while the
 * chosen categories live in the shared app state until the wallet is complete. One test takes the
 * whole path, one breaks a category write and continues, and one works in Spanish with a category
 * of its own.
 */
#include "app_pages/onboarding/onboarding_create_wallet3/onboarding_create_wallet3_widget_state.h"
#include "component/category/create_category_during_selection/create_category_during_selection_widget_state.h"
#include "component/currency/currency_picker/currency_pickerv2_state.h"
#include "l10n/wallet_creation_strings.h"
#include "onboarding_fixture.h"

// The three first-wallet steps on the router's page stack against dovra-backend with
// the local database synced: the name and currency carried on, the category choice and
// its minimum, the wallet made, a failed write repeated, and the suggestions' language.
namespace {

class OnboardingFirstWalletTest : public OnboardingTest {
protected:
    void SetUp() override {
        OnboardingTest::SetUp();
        if (IsSkipped()) return;
        // The sync connection is started only when the base setup was not skipped.
        runTask(PowerSyncService::instance().connect());
    }

    OnboardingCreateWallet3WidgetState* categoryStep() {
        return item("onboardingCreateWallet3Page")->property("pageState").value<OnboardingCreateWallet3WidgetState*>();
    }
    // The chip of the suggestion with the title as shown.
    QString chipNamed(const QString& kind, const QString& title) {
        // The item name is built from the chip's own index and not from its place in the list. A
        // title that no chip shows gives an empty string, which the Spanish test uses to check
        // that its titles exist.
        OnboardingCreateWallet3WidgetState* step = categoryStep();
        const QVariantList chips = kind == "expense" ? step->expenseChips() : step->incomeChips();
        for (const QVariant& c : chips)
            if (c.toMap().value("title").toString() == title)
                return kind + "Chip_" + QString::number(c.toMap().value("index").toInt());
        return {};
    }
    void tapChip(const QString& title) { tap(chipNamed("expense", title)); }
    bool chipChosen(const QString& title) {
        return ui->findShown(chipNamed("expense", title))->property("selected").toBool();
    }

    void pickCurrency(const QString& code, const QString& symbol) {
        // The choice is made on the picker's state and not by tapping a row; the short settle lets
        // the page take over the new currency.
        auto* picker = item("currencyPickerv2")->property("pickerState").value<CurrencyPickerv2State*>();
        ASSERT_TRUE(picker);
        picker->choose({{"code", code}, {"symbol", symbol}});
        ui->settle(50);
    }
};

TEST_F(OnboardingFirstWalletTest, ANamedWalletInEurosWithThreeCategoriesIsMadeAndTheAssistantIsNext) {
    router->goNamed("OnboardingCreateWallet1");
    ASSERT_TRUE(reaches("OnboardingCreateWallet1"));
    EXPECT_FALSE(ui->findShown("backButton"));
    shot("onboarding_create_wallet1");
    // No way back from here, and no name no way on.
    router->pushNamed("OnboardingCreateWallet1");
    ASSERT_TRUE(reaches("OnboardingCreateWallet1"));
    key(Qt::Key_Escape);
    // Both upper pages have the same route, so the top route could not reveal a step back. The
    // stack size can: it would fall from three to two.
    EXPECT_EQ(router->stack().size(), 3);
    tap("onboardingContinue");
    EXPECT_EQ(item("walletNameFieldError")->property("text").toString(), "Wallet name should not be empty.");
    EXPECT_EQ(topRoute(), "OnboardingCreateWallet1");
    typeInto("walletNameField", "Daily");
    key(Qt::Key_Return);  // a name has one line: Return goes on as Continue does
    ASSERT_TRUE(reaches("OnboardingCreateWallet2"));
    EXPECT_EQ(topParameters().value("accountName").toString(), "Daily");

    EXPECT_EQ(item("walletCurrencyText")->property("text").toString(), "USD ($)");
    pickCurrency("EUR", QString::fromUtf8("€"));
    EXPECT_EQ(item("walletCurrencyText")->property("text").toString(), QString::fromUtf8("EUR (€)"));
    shot("onboarding_create_wallet2");
    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnboardingCreateWallet3"));
    EXPECT_EQ(topParameters().value("accountName").toString(), "Daily");

    // Two chips, then back and forward again: still two, still too few, nothing written.
    const int walletsBefore = backendRows("wallet").size();
    // The order of the taps matters: the categories are later expected as Travel, Food & Drinks,
    // Home.
    tapChip("Travel");
    tapChip("Food & Drinks");
    key(Qt::Key_Escape);
    ASSERT_TRUE(reaches("OnboardingCreateWallet2"));
    EXPECT_EQ(item("walletCurrencyText")->property("text").toString(), QString::fromUtf8("EUR (€)"));
    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnboardingCreateWallet3"));
    EXPECT_TRUE(chipChosen("Travel"));
    EXPECT_TRUE(chipChosen("Food & Drinks"));
    // Returning to the page must neither lose the two choices nor add them a second time.
    EXPECT_EQ(FFAppState::instance().selectedCategoryExpense().size(), 2) << "only what was tapped";
    tap("onboardingContinue");
    EXPECT_EQ(item("expenseMessage")->property("text").toString(), "Please select at least 3 expense category.");
    // Gives an unwanted write time to reach the backend; an immediate count could miss it.
    ui->settle(300);
    EXPECT_EQ(backendRows("wallet").size(), walletsBefore);
    EXPECT_EQ(topRoute(), "OnboardingCreateWallet3");

    // The third chip by the keyboard; the message stays until the page goes.
    ui->findShown(chipNamed("expense", "Home"))->forceActiveFocus(Qt::TabFocusReason);
    // Space acts on the chip that holds the focus, which makes this the third choice and meets the
    // minimum.
    key(Qt::Key_Space);
    EXPECT_TRUE(chipChosen("Home"));
    EXPECT_TRUE(ui->findShown("expenseMessage"));
    shot("onboarding_create_wallet3");
    tap("onboardingContinue");
    ASSERT_TRUE(waitUntil([&] { return topRoute() == "OnBoardingDovraSettings1"; }, 15000));
    EXPECT_EQ(router->stack().size(), 2) << "the wallet steps are gone";

    const QJsonArray made = walletsNamed("Daily");
    ASSERT_EQ(made.size(), 1);
    // This local object hides the fixture's own wallet for the rest of the test.
    const QJsonObject wallet = made.first().toObject();
    const qint64 id = wallet.value("id").toInteger();
    EXPECT_DOUBLE_EQ(wallet.value("initial_balance").toDouble(-1), 0);
    EXPECT_EQ(wallet.value("currency_code").toString(), "EUR");
    EXPECT_EQ(wallet.value("currency_symbol").toString(), QString::fromUtf8("€"));
    const QJsonArray members = backendRows("wallet_members?wallet_id=eq." + QString::number(id));
    ASSERT_EQ(members.size(), 1);
    EXPECT_EQ(members.first().toObject().value("role").toString(), "Owner");
    // Uncategorised comes first although nobody chose it. It is also the only income category, as
    // no income chip was tapped.
    EXPECT_EQ(categoryTitles(id, "Expense"), QStringList({"Uncategorised", "Travel", "Food & Drinks", "Home"}));
    EXPECT_EQ(categoryTitles(id, "Income"), QStringList({"Uncategorised"}));
    EXPECT_TRUE(profileRow().value("initial_setup").toBool());
    EXPECT_EQ(profileRow().value("base_currency").toString(), "EUR");
    const FFAppState& app = FFAppState::instance();
    EXPECT_EQ(app.currentWallet().id(), id);
    EXPECT_EQ(app.currentWalletIdList(), QList<qint64>{id});
    // Once the wallet is made, the selection is emptied and the temporary currency is back at USD,
    // so a later wallet does not start with this one's choices.
    EXPECT_TRUE(app.selectedCategoryExpense().isEmpty());
    EXPECT_EQ(app.tempSelectedCurrency().code(), "USD");
    for (const char* page : {"OnboardingCreateWallet1", "OnboardingCreateWallet2", "OnboardingCreateWallet3"})
        EXPECT_TRUE(analyticsEvents("screen_view").contains(page)) << page;
}

TEST_F(OnboardingFirstWalletTest, AFailedCategoryClosesTheCardAndTheNextContinueCompletesTheSameWallet) {
    // Opening the third step directly skips the name and currency pages, so the name is passed as
    // the parameter they would have handed on.
    router->goNamed("OnboardingCreateWallet3", {{"accountName", "Trip"}});
    ASSERT_TRUE(reaches("OnboardingCreateWallet3"));
    for (const char* title : {"Travel", "Food & Drinks", "Home"}) tapChip(title);
    // The wallet's write is slow enough to see the card; the third category insert fails.
    injectFault({{"path", "/rest/v1/wallet"}, {"method", "POST"}, {"delay_ms", 1500}, {"times", 1}});
    // Skipping two requests lets the first two category inserts through and fails the third. As
    // the fault applies once, the next run meets no error.
    injectFault({{"path", "/rest/v1/category"}, {"method", "POST"}, {"status", 500}, {"skip", 2}, {"times", 1}});
    OnboardingCreateWallet3WidgetState* step = categoryStep();
    tap("onboardingContinue");
    ASSERT_TRUE(waitUntil([&] { return ui->findShown("walletSettingUp") != nullptr; }));
    shot("wallet_setting_up");
    ASSERT_TRUE(waitUntil([&] { return !step->settingUp(); }, 15000));
    EXPECT_TRUE(waitUntil([&] { return toast() == WalletCreationStrings::creationFailed(); }));
    ui->settle(300);
    EXPECT_FALSE(ui->findShown("walletSettingUp"));
    EXPECT_EQ(topRoute(), "OnboardingCreateWallet3");
    // The profile is marked as set up only when everything has been written, so a half-made wallet
    // leaves it false.
    EXPECT_FALSE(profileRow().value("initial_setup").toBool());
    // The step remembers the wallet it already made. The next run completes that one, which is why
    // a single "Trip" is expected below.
    ASSERT_TRUE(step->createdWallet());
    dismissToast();

    // Two taps at once make one run.
    QCoro::Task<void> first = step->createWallet();
    // A QCoro task starts running when it is called, so the first run is already under way when
    // this second one begins. Both are awaited before the result is checked.
    runTask(step->createWallet());
    runTask(std::move(first));
    ASSERT_TRUE(reaches("OnBoardingDovraSettings1"));
    ASSERT_EQ(walletsNamed("Trip").size(), 1);
    const qint64 id = walletsNamed("Trip").first().toObject().value("id").toInteger();
    QStringList expenses = categoryTitles(id, "Expense");
    // The list is sorted because this test checks which categories exist after two runs, not the
    // order in which they were written.
    expenses.sort();
    EXPECT_EQ(expenses, QStringList({"Food & Drinks", "Home", "Travel", "Uncategorised"}));
    EXPECT_EQ(categoryTitles(id, "Income"), QStringList({"Uncategorised"}));
    EXPECT_TRUE(profileRow().value("initial_setup").toBool());
}

TEST_F(OnboardingFirstWalletTest, InSpanishTheChipsAndTheCategoriesAreSpanishAndTheStoredListStaysEnglish) {
    // The language is set before the page opens, so the suggestions are shown in Spanish from the
    // start.
    LocalizationsScope::instance().setAppLanguage("es");
    router->goNamed("OnboardingCreateWallet3");
    ASSERT_TRUE(reaches("OnboardingCreateWallet3"));
    // All three titles are checked before any is tapped, so a missing translation is reported by
    // its name.
    for (const char* title : {"Comida y Bebidas", "Hogar", "Viaje"}) ASSERT_FALSE(chipNamed("expense", title).isEmpty()) << title;
    for (const char* title : {"Comida y Bebidas", "Hogar", "Viaje"}) tapChip(title);

    // "Add new" puts its category last among the suggestions, chosen, and the wallet gets it.
    tap("addExpenseCategory");
    QObject* sheet = item("onboardingCreateWallet3Page")->property("createSheet").value<QObject*>();
    ASSERT_TRUE(waitUntil([&] { return sheet->property("opened").toBool(); }));
    auto* form = sheet->property("sheetState").value<CreateCategoryDuringSelectionWidgetState*>();
    form->setTitleText(QStringLiteral("Gimnasio"));
    ASSERT_TRUE(runTask(form->runSubmit()));
    // Submitting does not hide the sheet at once, and the chips behind it are used next.
    ASSERT_TRUE(waitUntil([&] { return !sheet->property("visible").toBool(); }));
    const QVariantList chips = categoryStep()->expenseChips();
    EXPECT_EQ(chips.last().toMap().value("title").toString(), "Gimnasio");
    EXPECT_TRUE(chips.last().toMap().value("selected").toBool());
    // The state already lists the new chip; the page needs a moment to create the item that shows
    // it.
    ui->settle(50);
    EXPECT_TRUE(chipChosen("Gimnasio")) << "the chip shows it";

    tap("onboardingContinue");
    ASSERT_TRUE(waitUntil([&] { return topRoute() == "OnBoardingDovraSettings1"; }, 15000));
    ASSERT_EQ(walletsNamed("Main Account").size(), 1) << "no name given";
    const qint64 id = walletsNamed("Main Account").first().toObject().value("id").toInteger();
    // The wallet receives the titles as they were shown, in the order chosen, with the added
    // category last.
    EXPECT_EQ(categoryTitles(id, "Expense"), QStringList({"Sin clasificar", "Comida y Bebidas", "Hogar", "Viaje", "Gimnasio"}));
    // The shared list of suggestions keeps its English titles, so translating them for display
    // must not write back into it.
    EXPECT_EQ(FFAppState::instance().defaultCategoryExpense().first().title(), "Food & Drinks");
}

}  // namespace
