/*
 * Fills in the create loan page and checks what a save leaves behind in two tables: the loan, and
 * the input row that records its principal leaving or entering a wallet. The first test makes the
 * second write fail, expects the loan to be gone again, and then repeats the save from the same
 * form. The second test runs into the form's own refusals and then saves a loan with no wallet,
 * which must produce no movement at all.
 */
#include <gtest/gtest.h>

#include "app_pages/goals/loans/create_loan/create_loan_widget_state.h"
#include "loan_fixture.h"

// The create loan page against dovra-backend: a loan through a wallet is written with
// its principal movement, whole or not at all.
namespace {

const QString kCreateUrl = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/goals/loans/create_loan/CreateLoanWidget.qml");

class CreateLoanTest : public LoanPageTest {
protected:
    CreateLoanWidgetState* open() {
        CreateLoanWidgetState* s = openOver<CreateLoanWidgetState>({"LoanList", "CreateLoan"}, kCreateUrl, {});
        // The three are the fixture's own wallet and the two added in SetUp, so this number has to
        // follow any change to the wallets created there.
        if (s) waitUntil([&] { return s->walletChips().size() == 3; });
        return s;
    }
    void SetUp() override {
        LoanPageTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so without this check
        // the wallets would still be created for a test that is not going to run.
        if (IsSkipped()) return;
        newWallet("Second", "USD", "$");
        // A wallet other than the preselected one, so finding its id in the saved rows proves that
        // the choice was used and not the default.
        travel = newWallet("Travel", "USD", "$");
    }
    qint64 travel = 0;
};

TEST_F(CreateLoanTest, ALoanLentThroughAWalletIsWrittenWithItsMovementWholeOrNotAtAll) {
    CreateLoanWidgetState* s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->direction(), "lent");
    EXPECT_EQ(s->chosenWalletId(), wallet) << "the first wallet at first";
    s->setTitleText("Trip");
    s->setCounterpartyText(" Sam ");
    s->amountEdited("1,250.5");
    s->chooseWallet(travel);
    screenshotsEnglishJapanese("create_lent", [] {});

    // The movement is refused: the new loan is taken back, the form keeps its values.
    injectFault({{"path", "/rest/v1/input"}, {"method", "POST"}, {"status", 500}, {"times", 1}});
    // The loan is written before its movement, so refusing the movement leaves a loan that has to
    // be removed again; both counts below must therefore be zero.
    EXPECT_FALSE(runTask(s->runSave()));
    EXPECT_EQ(backendCount("loan?select=id"), 0);
    EXPECT_EQ(backendCount("input?select=id"), 0);
    EXPECT_TRUE(AppPresenter::instance().toastMessage().startsWith("Failed to save: "))
        << AppPresenter::instance().toastMessage().toStdString();
    // The form keeps the name with its blanks, while the row saved below holds "Sam": trimming
    // happens on the way to the backend and not in the field.
    EXPECT_EQ(s->counterpartyText(), " Sam ");

    // The fault was armed for one request and is used up, so the same form now goes through
    // without retyping anything.
    ASSERT_TRUE(runTask(s->runSave()));
    const QJsonArray loans = backendRows("loan");
    ASSERT_EQ(loans.size(), 1);
    const QJsonObject loan = loans.first().toObject();
    EXPECT_EQ(loan.value("counterparty_name"), "Sam");
    EXPECT_EQ(loan.value("direction"), "lent");
    EXPECT_DOUBLE_EQ(loan.value("principal_amount").toDouble(), 1250.5);
    EXPECT_EQ(loan.value("wallet_id").toInteger(), travel);
    EXPECT_TRUE(loan.value("due_date").isNull());
    const QJsonArray inputs = backendRows("input");
    ASSERT_EQ(inputs.size(), 1);
    const QJsonObject movement = inputs.first().toObject();
    EXPECT_EQ(movement.value("item"), "Lent to Sam");
    EXPECT_DOUBLE_EQ(movement.value("amount").toDouble(), 1250.5);
    EXPECT_EQ(movement.value("type"), "Lend");
    EXPECT_EQ(movement.value("wallet_id").toInteger(), travel);
    // Lending takes money out of the wallet, hence the source side. A repayment of the same loan
    // goes the other way and fills the destination.
    EXPECT_EQ(movement.value("source_wallet_id").toInteger(), travel);
    EXPECT_TRUE(movement.value("destination_wallet_id").isNull());
    // The movement points to its loan through linking_loan_id, whereas repayments use loan_id.
    // Filling loan_id here would make the principal look like money already paid back.
    EXPECT_EQ(movement.value("linking_loan_id"), loan.value("id"));
    EXPECT_TRUE(movement.value("loan_id").isNull()) << "the movement is no repayment";
    EXPECT_EQ(localCount("linking_loan_id = " + idText(loan)), 1) << "also locally";
    EXPECT_EQ(router->top()->routeName(), "LoanList");
}

TEST_F(CreateLoanTest, ABorrowedLoanWithoutAWalletIsTheLoanAlone) {
    CreateLoanWidgetState* s = open();
    ASSERT_TRUE(s);
    s->setDirection("borrowed");
    s->setTitleText("Rent help");
    s->setCounterpartyText("Mum");
    s->amountEdited("300");
    screenshotsEnglishJapanese("create_borrowed", [] {});
    s->setMoveMoney(false);
    // An empty counterparty and a zero amount are refused before anything is written.
    s->setCounterpartyText("  ");
    // A name of two blanks counts as empty, unlike a repayment's note, which is kept even when it
    // is only blanks.
    EXPECT_FALSE(runTask(s->runSave()));
    EXPECT_EQ(s->counterpartyError(), "Name must not be empty!");
    s->setCounterpartyText("Mum");
    // The name is valid again here, so the refusal can only come from the amount. Zero gets the
    // same message as an empty field would.
    s->amountEdited("0");
    EXPECT_FALSE(runTask(s->runSave()));
    EXPECT_EQ(AppPresenter::instance().toastMessage(), "Enter an amount.");
    EXPECT_EQ(backendCount("loan?select=id"), 0);

    s->amountEdited("300");
    ASSERT_TRUE(runTask(s->runSave()));
    const QJsonObject loan = backendRows("loan").first().toObject();
    EXPECT_EQ(loan.value("direction"), "borrowed");
    EXPECT_TRUE(loan.value("wallet_id").isNull());
    // The borrowed loan was saved with the wallet switched off, so neither its own wallet_id nor
    // an input row may exist.
    EXPECT_EQ(backendCount("input?select=id"), 0);
}

}  // namespace
