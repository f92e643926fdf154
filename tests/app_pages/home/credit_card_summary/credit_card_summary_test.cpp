/*
 * Runs the home page's credit card summary against the backend, from the text on the card to a
 * payment made through the transfer sheet. payCard() opens the sheet through
 * TransferSheetPresenter, saving it writes the two legs and their chat rows, and the changed
 * wallet totals then come back to the card. These steps are asynchronous, so the tests wait for
 * their visible results. The number of lookups started is followed throughout, to show when the
 * last payment is read again and when it is not.
 */
#include <gtest/gtest.h>

#include "../home_cards_fixture.h"
#include "component/transfer/add_transfer/transfer_sheet_presenter.h"

namespace {

// A cash wallet and a credit card due today that owes 250 of its 1000, both selected.
class CreditCardSummaryTest : public HomeCardsTest {
protected:
    void SetUp() override {
        HomeCardsTest::SetUp();
        // A skip in the base SetUp only leaves that function, so it has to be checked here before
        // anything is written.
        if (IsSkipped()) return;
        addProfile();
        main = addWallet("Main", {{"initial_balance", 500}});
        visa = addWallet("Visa", {{"type", "credit"}, {"credit_limit", 1000}, {"initial_balance", -250},
                                  {"due_date", QDate::currentDate().day()}});
        home = openSynced(2);
        ASSERT_TRUE(home);
        select(home, {main, visa}, true);
        summary = home->creditCardSummary();
        // Waits for the first payment lookup as well, which gives the later tests a fixed starting
        // count of 1.
        ASSERT_TRUE(waitUntil([&] { return summary->cards().size() == 1 && summary->lookupsStarted() == 1; }));
    }
    // Reads the card afresh at each call, so it can be polled in waits. With no card it gives an
    // empty map, whose flags all read as false.
    QVariantMap box() const { return summary->cards().value(0).toMap(); }
    // Sorted by id, so the rows come in the order they were written; the check on which leg is
    // logged first depends on it.
    QJsonArray chatRows() { return backendRows("chat_history?select=wallet_id,transaction_id,role,is_transaction,user_id&order=id"); }

    // Opens the sheet from Pay and gives it its first frame, as its view would.
    AddTransferModel* pay() {
        summary->payCard(0);
        EXPECT_TRUE(waitUntil([] { return TransferSheetPresenter::instance().current() != nullptr; }));
        AddTransferModel* sheet = TransferSheetPresenter::instance().current();
        if (sheet) sheet->start();
        return sheet;
    }

    qint64 main = 0, visa = 0;
    HomePageWidgetState* home = nullptr;
    CreditCardSummaryWidgetState* summary = nullptr;
};

}  // namespace

TEST_F(CreditCardSummaryTest, CardShowsWhatIsOwedWhenItIsDueAndTheCreditLeft) {
    const QVariantMap c = box();
    // Balance -250 and limit 1000 give $250 owed and 1000 - 250 = $750 available.
    EXPECT_EQ(c.value("mainText").toString(), "You owe $250");
    EXPECT_EQ(c.value("statusText").toString(), "Due today · $750 still available");
    EXPECT_EQ(c.value("border").toString(), "error");
    EXPECT_EQ(c.value("day").toString(), QString::number(QDate::currentDate().day()));
    EXPECT_TRUE(c.value("showPay").toBool());
    EXPECT_TRUE(c.value("showName").toBool()) << "multiple-wallet mode";
    EXPECT_TRUE(page->findShown("creditCardBox_0"));

    // Redraws reuse the lookup.
    home->periodSheetClosed();
    home->refresh();
    ASSERT_TRUE(waitUntil([&] { return !home->refreshing(); }));
    EXPECT_EQ(summary->lookupsStarted(), 1);

    LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("es")));
    // The texts follow the new locale on the next read, with no reload of the page.
    EXPECT_EQ(box().value("mainText").toString(), "Debes $250");
    EXPECT_EQ(box().value("statusText").toString(), "Vence hoy · $750 disponibles");
}

// Pay opens the move-money sheet preset to the card; the saved transfer's two legs are
// logged in the chat history, the paying wallet's first, and "Payment recorded" shows.
TEST_F(CreditCardSummaryTest, ScriptedPaymentLogsBothLegsInOrder) {
    AddTransferModel* sheet = pay();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(box().value("paying").toBool());
    EXPECT_EQ(sheet->transferMode(), "Transfer");
    EXPECT_EQ(sheet->sourceWalletId(), main);
    EXPECT_EQ(sheet->destinationWalletId(), visa);
    EXPECT_EQ(sheet->itemText(), "Credit card payment");
    sheet->amountTyped("100");
    EXPECT_TRUE(runTask(sheet->runSave()));
    // Both chat rows and the end of the paying state are needed: the rows are compared below, and
    // the card has to be released once the payment is logged.
    ASSERT_TRUE(waitUntil([&] { return chatRows().size() == 2 && !box().value("paying").toBool(); }, 10000));

    const QJsonArray rows = chatRows();
    const QJsonArray legs = backendRows("input?select=id,wallet_id&item=eq.Credit%20card%20payment&order=id");
    ASSERT_EQ(legs.size(), 2);
    EXPECT_EQ(rows[0]["wallet_id"].toInteger(), main) << "the paying wallet's leg first";
    EXPECT_EQ(rows[1]["wallet_id"].toInteger(), visa);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(rows[i]["role"].toString(), "assistant");
        EXPECT_TRUE(rows[i]["is_transaction"].toBool());
        EXPECT_EQ(rows[i]["user_id"].toString(), userId);
    }
    qint64 outgoing = 0, incoming = 0;
    // Sorts the two legs by wallet, since nothing here relies on which of them got the lower id.
    // The conditional picks the variable that the id is assigned to.
    for (const QJsonValue& leg : legs) (leg["wallet_id"].toInteger() == main ? outgoing : incoming) = leg["id"].toInteger();
    EXPECT_EQ(rows[0]["transaction_id"].toInteger(), outgoing);
    EXPECT_EQ(rows[1]["transaction_id"].toInteger(), incoming);
    EXPECT_EQ(AppPresenter::instance().toastMessage(), "Payment recorded");

    // The card's incoming total changed: its last payment is looked up again, and this
    // cycle's payment settles it.
    ASSERT_TRUE(waitUntil([&] { return box().value("mainText").toString() == "You owe $150"; }, 15000));
    ASSERT_TRUE(waitUntil([&] { return box().value("settled").toBool(); }, 10000));
    // One more than at the start: the payment caused a single new lookup.
    EXPECT_EQ(summary->lookupsStarted(), 2);
    EXPECT_TRUE(box().value("statusText").toString().startsWith("Paid "));
    EXPECT_EQ(box().value("border").toString(), "normal");
    EXPECT_TRUE(box().value("showPay").toBool()) << "still owes money";
}

TEST_F(CreditCardSummaryTest, ClosingTheSheetWritesNothing) {
    // Taken before the sheet opens; an unchanged id at the end means that no toast appeared in
    // between.
    const int toasts = AppPresenter::instance().toastId();
    AddTransferModel* sheet = pay();
    ASSERT_TRUE(sheet);
    sheet->dismiss();
    ASSERT_TRUE(waitUntil([&] { return !box().value("paying").toBool(); }));
    EXPECT_TRUE(chatRows().isEmpty());
    EXPECT_EQ(AppPresenter::instance().toastId(), toasts);
}

// Without another wallet there is nothing to pay from; a card in credit is paid off.
TEST_F(CreditCardSummaryTest, PayNeedsAnotherWalletAndSomethingOwed) {
    WalletViewWithMembersRow card = home->lastWalletRows()->at(indexOf(home, visa));
    // The first list holds the cards to show, the second the wallets a payment could come from.
    // Here that is only the card itself, so Pay is not offered although 250 is owed.
    summary->setWallets({card}, {card});
    EXPECT_FALSE(box().value("showPay").toBool());
    QJsonObject inCredit = card.data();
    // A balance of +40 means the card is in credit; the available amount still reads $1,000 and
    // not $1,040.
    inCredit.insert("initial_balance", 40);
    const WalletViewWithMembersRow paidOff(inCredit);
    // The full wallet list is passed this time, so Main could pay and only the lack of a debt can
    // hide the button.
    summary->setWallets({paidOff}, *home->lastWalletRows());
    EXPECT_EQ(box().value("mainText").toString(), "Paid off");
    EXPECT_EQ(box().value("statusText").toString(), "$1,000 still available");
    EXPECT_TRUE(box().value("settled").toBool());
    EXPECT_FALSE(box().value("showPay").toBool());
}
