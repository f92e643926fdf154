/*
 * Drives the second step of wallet creation and compares the backend rows, the app state and the
 * route it ends on. A test reaches the step through step 1 or opens it directly with route
 * parameters, picks suggestions, and starts the creation by a tap or by calling createWallet().
 * The selection and the suggestions live in FFAppState and outlast the page, which is why some
 * tests leave the step and open it again. A tap only starts the asynchronous work, so the tests
 * wait for a route, a flag or a row before they read results.
 */
#include "component/category/create_category_during_selection/create_category_during_selection_widget_state.h"
#include "component/currency/currency_picker/currency_pickerv2_state.h"
#include "l10n/wallet_creation_strings.h"
#include "wallet_creation_fixture.h"

// Step 2 of wallet creation against dovra-backend with the local database synced: what
// "Create wallet" writes and where it leads, its refusal, and its failure.
namespace {

// Adds a connected PowerSync service to the wallet creation fixture, so that a wallet stored on
// the backend can arrive in the local database during a test.
class CreateWallet2Test : public WalletCreationTest {
protected:
    void SetUp() override {
        WalletCreationTest::SetUp();
        // A skip in the base SetUp returns only from that function; connect() would still run
        // without this check.
        if (IsSkipped()) return;
        runTask(PowerSyncService::instance().connect());
    }
    int localWalletRows(qint64 walletId) {
        // An empty result falls back to 0 through value(0), so the count can be polled before
        // anything has been synced.
        return runTask(db().getAll("SELECT COUNT(*) AS n FROM wallet WHERE id = ?", {walletId})).value(0).value("n").toInt();
    }
};

TEST_F(CreateWallet2Test, ACreditCardIsStoredWholeAndBecomesTheOnlySelectedWallet) {
    CreateWallet1WidgetState* step1 = openStep1();
    ASSERT_TRUE(step1);
    // The picked currency shows at once and is the wallet's.
    auto* picker = page->findShown("currencyPickerv2")->property("pickerState").value<CurrencyPickerv2State*>();
    ASSERT_TRUE(picker);
    // The choice is made on the picker's state, without opening the picker.
    picker->choose({{"code", "EUR"}, {"symbol", QString::fromUtf8("€")}});
    page->settle(50);
    EXPECT_EQ(textOf("walletCurrencyText"), QString::fromUtf8("EUR (€)"));
    tap("walletTypeTile_credit");
    typeInto("walletNameField", "Visa");
    typeInto("creditLimit", "5000");
    typeInto("outstandingBalance", "1200");
    EXPECT_EQ(page->findShown("creditLimit")->property("field").value<QQuickItem*>()->property("text").toString(), "5,000");
    pageShot("create_wallet1_credit");
    tap("createWallet1Continue");
    ASSERT_EQ(router->top()->routeName(), "CreateWallet2");

    CreateWallet2WidgetState* step2 = showStep2();
    ASSERT_TRUE(step2);
    // The toggles take a position in the chip list; looking it up by title keeps the test
    // independent of the order of the suggestions.
    step2->toggleExpense(chipIndex(step2->expenseChips(), "Food & Drinks"));
    step2->toggleIncome(chipIndex(step2->incomeChips(), "Salary"));
    pageShot("create_wallet2");
    tap("createWalletButton");
    // Reaching the home page is the sign that the creation has finished; the rows are complete
    // only then.
    ASSERT_TRUE(waitUntil([&] { return router->top()->routeName() == "HomePage"; }, 15000));

    const QJsonArray made = walletsNamed("Visa");
    ASSERT_EQ(made.size(), 1);
    const QJsonObject visa = made.first().toObject();
    const qint64 id = visa.value("id").toInteger();
    EXPECT_EQ(visa.value("type").toString(), "credit");
    EXPECT_DOUBLE_EQ(visa.value("credit_limit").toDouble(), 5000);
    // The balance was typed as a positive 1200 owed and is stored as a negative opening balance.
    EXPECT_DOUBLE_EQ(visa.value("initial_balance").toDouble(), -1200);
    // No due day was picked, and the last day of the month is stored as 31.
    EXPECT_EQ(visa.value("due_date").toInteger(), 31);
    EXPECT_EQ(visa.value("currency_code").toString(), "EUR");
    const QJsonArray members = backendRows("wallet_members?wallet_id=eq." + QString::number(id));
    ASSERT_EQ(members.size(), 1);
    EXPECT_EQ(members.first().toObject().value("role").toString(), "Owner");
    EXPECT_EQ(members.first().toObject().value("user_id").toString(), userId);
    QStringList categories = categoriesOf(id);
    categories.sort();
    // Two chips were chosen but four rows are expected, because each type also gets its
    // Uncategorised category. The list is sorted first, so the order of the backend's answer
    // doesn't matter.
    EXPECT_EQ(categories, QStringList({"Expense:Food & Drinks", "Expense:Uncategorised", "Income:Salary",
                                       "Income:Uncategorised"}));
    // The row reaches the local database through the sync, some time after the backend has it,
    // hence the wait.
    EXPECT_TRUE(waitUntil([&] { return localWalletRows(id) == 1; }, 10000)) << "the local copy holds the wallet";

    const FFAppState& app = FFAppState::instance();
    EXPECT_EQ(app.currentWalletIdList(), QList<qint64>{id});
    EXPECT_EQ(app.currentWalletNameList(), QStringList{"Visa"});
    EXPECT_EQ(app.currentWallet().id(), id);
    EXPECT_EQ(app.currentWallet().type(), "credit");
    EXPECT_EQ(app.currentWallet().dueDate(), 31);
    EXPECT_EQ(app.currency().code(), "EUR");
    // A finished creation empties the selection, so the next wallet doesn't inherit it.
    EXPECT_TRUE(app.selectedCategoryExpense().isEmpty());

    ASSERT_TRUE(openStep1());
    // A new visit to step 1 starts with USD again, although the app's currency is EUR by now: the
    // picked currency counts for one wallet.
    EXPECT_EQ(textOf("walletCurrencyText"), "USD ($)");
}

TEST_F(CreateWallet2Test, WithoutAnExpenseChipItSaysSoAndWritesNothingAlsoAfterABackGesture) {
    // The count is taken first, so wallets that exist already don't disturb the comparison at the
    // end.
    const int before = backendRows("wallet").size();
    CreateWallet2WidgetState* step2 = openStep2({{"accountName", "Trip"}});
    ASSERT_TRUE(step2);
    step2->toggleIncome(chipIndex(step2->incomeChips(), "Salary"));
    // The missing choice isn't reported until Create is tapped.
    EXPECT_FALSE(shown("expenseError"));
    tap("createWalletButton");
    ASSERT_TRUE(waitUntil([&] { return !step2->busy(); }));
    EXPECT_EQ(textOf("expenseError"), "Please select at least 1 expense category.");

    // The system's back leaves the selection as it was; the next visit starts afresh.
    router->pop();
    step2 = openStep2({{"accountName", "Trip"}});
    ASSERT_TRUE(step2);
    // The list has one entry even when no expense chip is chosen, so a size of 1 means that
    // nothing was picked and Create must still refuse. It also shows that a second visit doesn't
    // pile up entries.
    EXPECT_EQ(FFAppState::instance().selectedCategoryExpense().size(), 1);
    tap("createWalletButton");
    ASSERT_TRUE(waitUntil([&] { return !step2->busy(); }));
    EXPECT_TRUE(step2->showExpenseError());
    // Gives a stray write time to reach the backend before the rows are counted.
    page->settle(300);
    EXPECT_EQ(backendRows("wallet").size(), before);
    EXPECT_EQ(router->top()->routeName(), "CreateWallet2");
}

// A suggestion tapped with the mouse shows that it is chosen (a check mark the unchosen
// ones lack, the close mark on every chip notwithstanding), and Create takes it.
TEST_F(CreateWallet2Test, ATappedSuggestionShowsItIsChosenAndCreateTakesIt) {
    CreateWallet2WidgetState* step2 = openStep2({{"accountName", "Trip"}});
    ASSERT_TRUE(step2);
    const QString chipName = "expenseChip_" + QString::number(chipIndex(step2->expenseChips(), "Food & Drinks"));
    // Looks the chip up anew on each call, so the answer holds even if the chips are rebuilt after
    // a tap. findChildren also returns hidden marks, hence the check for visibility.
    const auto chosenMark = [&] {
        QQuickItem* chip = page->findShown(chipName);
        for (QQuickItem* mark : chip ? chip->findChildren<QQuickItem*>("chipChosen") : QList<QQuickItem*>())
            if (mark->isVisible()) return true;
        return false;
    };
    EXPECT_FALSE(chosenMark()) << "a suggestion starts unchosen and shows no check";
    tap(chipName);
    EXPECT_TRUE(chosenMark());
    pageShot("create_wallet2_chosen");
    tap("createWalletButton");
    ASSERT_TRUE(waitUntil([&] { return router->top()->routeName() == "HomePage"; }, 15000));
    EXPECT_FALSE(shown("expenseError"));
    ASSERT_EQ(walletsNamed("Trip").size(), 1);
}

TEST_F(CreateWallet2Test, ARemovedSuggestionStaysGoneAndANewOneComesUnselected) {
    CreateWallet2WidgetState* step2 = openStep2({{"accountName", "Trip"}});
    ASSERT_TRUE(step2);
    const int pet = chipIndex(step2->expenseChips(), "Pet");
    // Pet is selected before it is removed, so the removal has to clear two places: the
    // suggestions and the selection, whose size goes from 1 to 2 and back to 1.
    step2->toggleExpense(pet);
    page->click(page->findShown("expenseChip_" + QString::number(pet))->findChild<QQuickItem*>("chipRemove"));
    page->settle(50);
    EXPECT_EQ(chipIndex(step2->expenseChips(), "Pet"), -1);
    EXPECT_EQ(FFAppState::instance().selectedCategoryExpense().size(), 1) << "unselected too";
    // "Add new" hands the sheet's category to the suggestions.
    tap("addExpenseSuggestion");
    QObject* sheet = page->findShown("createWallet2Page")->property("createSheet").value<QObject*>();
    ASSERT_TRUE(waitUntil([&] { return sheet->property("opened").toBool(); }));
    auto* form = sheet->property("sheetState").value<CreateCategoryDuringSelectionWidgetState*>();
    // The blanks around the title test the trimming: the chip is looked up as "Gym" below.
    form->setTitleText(QStringLiteral(" Gym "));
    ASSERT_TRUE(runTask(form->runSubmit()));
    // The sheet closes by itself after a successful submit; the chips are read once it is gone.
    ASSERT_TRUE(waitUntil([&] { return !sheet->property("visible").toBool(); }));
    const QVariantList chips = step2->expenseChips();
    ASSERT_NE(chipIndex(chips, "Gym"), -1);
    EXPECT_FALSE(chips[chipIndex(chips, "Gym")].toMap().value("selected").toBool());

    router->pop();
    // The old pointer belongs to the page that was just popped, so the state has to be fetched
    // again.
    step2 = openStep2({{"accountName", "Trip"}});
    EXPECT_EQ(chipIndex(step2->expenseChips(), "Pet"), -1) << "the suggestions are kept";
    EXPECT_NE(chipIndex(step2->expenseChips(), "Gym"), -1);
}

TEST_F(CreateWallet2Test, AFailureClosesTheCardAndTheNextTapCompletesTheSameWallet) {
    CreateWallet2WidgetState* step2 = openStep2({{"accountName", "Trip"}});
    ASSERT_TRUE(step2);
    step2->toggleExpense(chipIndex(step2->expenseChips(), "Home"));
    // The wallet's writes are slow enough to see the card; one category insert fails.
    injectFault({{"path", "/rest/v1/wallet"}, {"method", "POST"}, {"delay_ms", 1500}, {"times", 1}});
    // The first category insert passes and the second gets a 500, so the creation breaks off when
    // the wallet row and some of its categories exist. The fault is used up after one hit, which
    // lets the retry succeed.
    injectFault({{"path", "/rest/v1/category"}, {"method", "POST"}, {"status", 500}, {"skip", 1}, {"times", 1}});
    tap("createWalletButton");
    // The card is bound to this state, so the flag is awaited first and the drawn card after it;
    // the delay on the wallet insert keeps both up long enough.
    ASSERT_TRUE(waitUntil([&] { return step2->settingUp(); }));
    ASSERT_TRUE(waitUntil([&] { return shown("walletSettingUp"); }));
    pageShot("wallet_setting_up");
    ASSERT_TRUE(waitUntil([&] { return !step2->busy(); }, 15000));
    EXPECT_FALSE(step2->settingUp());
    EXPECT_EQ(toast(), WalletCreationStrings::creationFailed());
    EXPECT_EQ(router->top()->routeName(), "CreateWallet2");
    ASSERT_EQ(walletsNamed("Trip").size(), 1);
    const qint64 id = walletsNamed("Trip").first().toObject().value("id").toInteger();
    // The finished wallet has three: Home and an Uncategorised one for each type.
    EXPECT_LT(categoriesOf(id).size(), 3);

    // Tapped again (the message lies over the button for a while).
    runTask(step2->createWallet());
    EXPECT_EQ(router->top()->routeName(), "HomePage");
    EXPECT_EQ(walletsNamed("Trip").size(), 1) << "no second wallet row";
    QStringList categories = categoriesOf(id);
    categories.sort();
    // Exactly three, so the retry adds what the first attempt left out and doesn't repeat the
    // categories already stored. This relies on the same page state being used for both attempts.
    EXPECT_EQ(categories, QStringList({"Expense:Home", "Expense:Uncategorised", "Income:Uncategorised"}));
    EXPECT_EQ(FFAppState::instance().currentWalletIdList(), QList<qint64>{id});
}

TEST_F(CreateWallet2Test, TheInviteSheetClosedAnyWayEndsOnHome) {
    CreateWallet2WidgetState* step2 = openStep2({{"accountName", "Shared"}, {"inviteOthers", "true"}});
    ASSERT_TRUE(step2);
    step2->toggleExpense(0);
    tap("createWalletButton");
    QQuickItem* sheetBox = nullptr;
    // The predicate keeps the item it finds. With inviteOthers set, the creation ends in this
    // sheet and not on the home page.
    ASSERT_TRUE(waitUntil([&] { return (sheetBox = page->findShown("inviteLinkBox")) != nullptr; }, 15000));
    const qint64 id = walletsNamed("Shared").first().toObject().value("id").toInteger();
    ASSERT_TRUE(waitUntil([&] { return backendRows("wallet_invites?wallet_id=eq." + QString::number(id)).size() == 1; }, 10000));
    // The route changes only when the sheet is closed; until then step 2 stays beneath it.
    EXPECT_EQ(router->top()->routeName(), "CreateWallet2");
    page->pressKey(Qt::Key_Escape);
    page->settle(400);
    EXPECT_EQ(router->top()->routeName(), "HomePage");
}

TEST_F(CreateWallet2Test, ALinkedBankAccountTakesTheNewWalletAndTheRoadEndsOnHome) {
    // Two bank rows of the same user that differ in their login identity. Only li-1 is passed to
    // step 2, so the second row shows whether the link is limited to that identity.
    const qint64 account =
        http->insert("finverse", {{"login_identity_id", "li-1"}}, signedInUser()).value("id").toInteger();
    const qint64 otherAccount =
        http->insert("finverse", {{"login_identity_id", "li-2"}}, signedInUser()).value("id").toInteger();
    // The key selectedAccoutName has to be spelt like this: step 1 hands the name on under it,
    // though it receives the name itself as selectedAccountName.
    CreateWallet2WidgetState* step2 = openStep2({{"accountName", "Bank"}, {"isLinkingBank", "true"}, {"loginIdentityId", "li-1"},
                                                 {"selectedAccountId", "acc-9"}, {"selectedAccoutName", "Everyday"}});
    ASSERT_TRUE(step2);
    step2->toggleExpense(0);
    tap("createWalletButton");
    ASSERT_TRUE(waitUntil([&] { return router->top()->routeName() == "HomePage"; }, 15000));
    ASSERT_EQ(walletsNamed("Bank").size(), 1);
    const qint64 id = walletsNamed("Bank").first().toObject().value("id").toInteger();
    const QJsonObject linked = backendRows("finverse?id=eq." + QString::number(account)).first().toObject();
    EXPECT_EQ(linked.value("wallet_id").toInteger(), id);
    EXPECT_EQ(linked.value("account_id").toString(), "acc-9");
    EXPECT_EQ(linked.value("account_name").toString(), "Everyday");
    const QJsonArray other = backendRows("finverse?id=eq." + QString::number(otherAccount));
    ASSERT_EQ(other.size(), 1);
    EXPECT_TRUE(other.first().toObject().value("wallet_id").isNull()) << "another login identity's account stays";
}

TEST_F(CreateWallet2Test, InVietnameseTheSuggestionsAndUncategorisedAreVietnamese) {
    LocalizationsScope::instance().setAppLanguage(QStringLiteral("vi"));
    ASSERT_TRUE(openStep1());
    pageShot("create_wallet1");
    CreateWallet2WidgetState* step2 = openStep2({{"accountName", "Ví"}});
    ASSERT_TRUE(step2);
    EXPECT_TRUE(chipTitles(step2->expenseChips()).contains(QString::fromUtf8("Thức ăn & Đồ uống")));
    // The chips are translated when they are shown, while the defaults in the app state keep their
    // English titles.
    EXPECT_EQ(FFAppState::instance().defaultCategoryExpense().first().title(), "Food & Drinks") << "stored in English";
    step2->toggleExpense(0);
    pageShot("create_wallet2");
    // A QCoro task runs at once up to its first suspension, so busy() is already true on the next
    // line, before anything is awaited.
    QCoro::Task<void> first = step2->createWallet();
    ASSERT_TRUE(step2->busy());
    runTask(step2->createWallet());  // a second tap while the first runs does nothing
    // The first call still has to be run to its end; the route and the rows are its results.
    runTask(std::move(first));
    EXPECT_EQ(router->top()->routeName(), "HomePage");
    ASSERT_EQ(walletsNamed(QString::fromUtf8("Ví")).size(), 1);
    const qint64 id = walletsNamed(QString::fromUtf8("Ví")).first().toObject().value("id").toInteger();
    QStringList categories = categoriesOf(id);
    categories.sort();
    // The backend gets the titles in the app's language, including the two Uncategorised ones that
    // nobody chose.
    EXPECT_EQ(categories, QStringList({QString::fromUtf8("Expense:Chưa được phân loại"),
                                       QString::fromUtf8("Expense:Thức ăn & Đồ uống"),
                                       QString::fromUtf8("Income:Chưa được phân loại")}));
}

}  // namespace
