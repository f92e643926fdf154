/*
 * Opens the wallet details page on wallets prepared in the backend, edits them through the page's
 * state and compares what is stored afterwards. A save is a task: it may stop at a confirmation
 * dialog, which a test has to answer before the task can end, and its result tells whether
 * anything was saved. A changed currency reaches the save through the temporary currency in
 * FFAppState, not through a setter of the page.
 */
#include "app_pages/wallet/wallet_details_edit/wallet_details_edit_widget_state.h"
#include "l10n/app_strings.h"
#include "l10n/wallet_settings_strings.h"
#include "wallet_page_fixture.h"

// The wallet details page against dovra-backend: what the owner of a cash wallet and
// of a credit card sees and saves (the amount owed as a negative opening balance, the
// due day's default), the confirmation before a currency change, the checks that stop
// a save, and a member's read-only name.
namespace {

const QString kRoute = QStringLiteral("WalletDetailsEdit");

class WalletDetailsEditTest : public WalletPageTest {
protected:
    WalletDetailsEditWidgetState* openDetails(qint64 walletId) {
        auto* details = openPage<WalletDetailsEditWidgetState>(kRoute, walletId, "walletDetailsEditPage");
        // A filled currency text is the sign that the wallet has been read. Without the wait, a
        // test could compare empty fields, or type values that the load then replaces.
        if (details) EXPECT_TRUE(waitUntil([&] { return !details->currencyText().isEmpty(); }));
        shown->settle(100);  // the first frame's values
        return details;
    }
    // A save also renews the app's current wallet if that is the one edited; a test that checks
    // this must call this helper before the save.
    void makeCurrent(qint64 walletId, const QString& name) {
        CurrentWalletStruct current;
        current.id = walletId;
        current.name = name;
        FFAppState::instance().setCurrentWallet(current);
    }
    // Starts the save, answers the confirmation it asks, and gives the save's result.
    bool saveAnswering(WalletDetailsEditWidgetState* details, bool confirm, QString* title = nullptr) {
        // Started but not yet awaited: the save waits for the dialog, so running it to its end
        // before the answer would never return.
        auto save = details->runSave();
        EXPECT_TRUE(waitUntil([] { return AppPresenter::instance().currentDialog() != nullptr; }));
        if (DialogRequest* dialog = AppPresenter::instance().currentDialog()) {
            if (title) *title = dialog->title();
            dialog->answer(confirm);
        }
        // A task can be moved but not copied.
        return runTask(std::move(save));
    }
};

TEST_F(WalletDetailsEditTest, TheOwnerOfACashWalletSavesNameBalanceAndAConfirmedCurrency) {
    runTask(repos().wallet().update(wallet, {{"initial_balance", 1250.5}}));
    makeCurrent(wallet, "Main");
    auto* details = openDetails(wallet);
    ASSERT_TRUE(details);
    EXPECT_TRUE(details->isOwner());
    EXPECT_EQ(details->initialBalanceText(), "1,250.5");
    EXPECT_EQ(details->currencyText(), "USD ($)");
    EXPECT_TRUE(shown->findShown("initialBalanceField"));
    EXPECT_FALSE(shown->findShown("creditLimitField"));
    pageShot("details_cash");

    // An empty name stops the save; spaces are a name.
    details->setName("");
    // The error follows the setter at once, with no save needed.
    EXPECT_EQ(details->nameError(), FFLocalizations::of().getText("zv5miftm"));
    EXPECT_FALSE(runTask(details->runSave()));
    details->setName("  ");
    EXPECT_TRUE(details->nameError().isEmpty());

    details->setName("Household");
    details->setInitialBalanceInput("300");
    // Stands for a choice in the currency picker; the page compares this value with the wallet's
    // currency to decide whether to ask.
    FFAppState::instance().updateTempSelectedCurrencyStruct([](CurrencyDataStruct& c) {
        c.code = QStringLiteral("EUR");
        c.symbol = QStringLiteral("€");
    });
    QString title;
    EXPECT_FALSE(saveAnswering(details, false, &title)) << "declined: nothing is written";
    EXPECT_EQ(title, WalletSettingsStrings::currencyChangeTitle());
    EXPECT_EQ(walletOnBackend(wallet).value("name").toString(), "Main");

    // The typed name, balance and currency outlive the declined dialog, so the second save needs
    // no new input.
    ASSERT_TRUE(saveAnswering(details, true));
    const QJsonObject stored = walletOnBackend(wallet);
    EXPECT_EQ(stored.value("name").toString(), "Household");
    EXPECT_EQ(stored.value("currency_code").toString(), "EUR");
    EXPECT_EQ(stored.value("currency_symbol").toString(), "€");
    EXPECT_EQ(stored.value("initial_balance").toDouble(), 300);
    // A cash wallet is stored with a limit of 0 and no due day.
    EXPECT_EQ(stored.value("credit_limit").toDouble(), 0);
    EXPECT_TRUE(stored.value("due_date").isNull());
    const FFAppState& s = FFAppState::instance();
    EXPECT_EQ(s.currency().code(), "EUR");
    EXPECT_EQ(s.currentWallet().name(), "Household");
    EXPECT_EQ(s.currentWallet().currency().code(), "EUR");
    EXPECT_EQ(s.tempSelectedCurrency().code(), "USD") << "the working currency is reset";
}

TEST_F(WalletDetailsEditTest, ACreditCardShowsWhatIsOwedAndSavesItNegativeWithTheLastDayByDefault) {
    const qint64 card = newWallet("Visa", "USD", "$");
    // No due day is given here, so the 31 expected below is the page's default.
    runTask(repos().wallet().update(card, {{"type", "credit"}, {"credit_limit", 5000}, {"initial_balance", -250}}));
    auto* details = openDetails(card);
    ASSERT_TRUE(details);
    // The stored -250 is shown without its sign, as an amount owed.
    EXPECT_EQ(details->amountOwedText(), "250");
    EXPECT_EQ(details->creditLimitText(), "5,000");
    EXPECT_EQ(details->dueDay(), 31);
    EXPECT_EQ(details->dueDayText(), FFLocalizations::of().getText("due_date_last_day"));
    EXPECT_FALSE(shown->findShown("initialBalanceField"));
    EXPECT_TRUE(shown->findShown("amountOwedField"));
    pageShot("details_credit");

    details->setCreditLimitInput("");
    // An empty limit stops the save before anything is written.
    EXPECT_FALSE(runTask(details->runSave()));
    EXPECT_EQ(details->creditLimitError(), AppStrings::enterCreditLimit());
    details->setCreditLimitInput("6000");
    // The grouped text is read as 1200 and stored with its sign turned, as -1200.
    details->setAmountOwedInput("1,200");
    details->setDueDay(5);
    EXPECT_EQ(details->dueDayText(), "5th");
    // Run directly, without saveAnswering, since no dialog comes up to hold the task.
    ASSERT_TRUE(runTask(details->runSave())) << "the same currency asks nothing";
    const QJsonObject stored = walletOnBackend(card);
    EXPECT_EQ(stored.value("initial_balance").toDouble(), -1200);
    EXPECT_EQ(stored.value("credit_limit").toDouble(), 6000);
    EXPECT_EQ(stored.value("due_date").toInteger(), 5);
    EXPECT_EQ(stored.value("type").toString(), "credit");
}

TEST_F(WalletDetailsEditTest, OfflineOrFailedSavesKeepThePageAndWhatWasTyped) {
    auto* details = openDetails(wallet);
    ASSERT_TRUE(details);
    details->setName("Renamed");
    // Being offline and being refused by the backend are told apart by their messages, so each is
    // provoked on its own.
    switchInterfaces(false);
    EXPECT_FALSE(runTask(details->runSave()));
    EXPECT_EQ(toast(), FFLocalizations::of().getText("er4f237b"));
    switchInterfaces(true);
    // Fails one PATCH only; the connection has to be back first, or the save would stop at the
    // offline check and leave the fault unused.
    injectFault({{"path", "/rest/v1/wallet"}, {"method", "PATCH"}, {"status", 500}, {"times", 1}});
    EXPECT_FALSE(runTask(details->runSave()));
    EXPECT_EQ(toast(), WalletSettingsStrings::saveFailed());
    EXPECT_EQ(details->name(), "Renamed");
    EXPECT_EQ(router->top()->routeName(), kRoute);
    // Neither attempt changed the stored name.
    EXPECT_EQ(walletOnBackend(wallet).value("name").toString(), "Main");
}

TEST_F(WalletDetailsEditTest, AMemberSeesOnlyTheNameReadOnly) {
    // A wallet owned by another user, with the signed-in one as a member.
    const qint64 shared = bobsWallet("Flat", "GBP", "£");
    auto* details = openDetails(shared);
    ASSERT_TRUE(details);
    EXPECT_FALSE(details->isOwner());
    QQuickItem* name = shown->findShown("walletNameField");
    ASSERT_TRUE(name);
    EXPECT_TRUE(name->property("readOnly").toBool());
    // Beyond the name, the page hides the money fields, the currency and the save button, so a
    // member has nothing to save with.
    for (const char* hidden : {"currencyBox", "initialBalanceField", "creditLimitField", "saveWalletDetails"})
        EXPECT_FALSE(shown->findShown(hidden)) << hidden;
    pageShot("details_member");
}

}  // namespace
