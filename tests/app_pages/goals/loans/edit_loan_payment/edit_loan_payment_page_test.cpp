/*
 * Edits and deletes single repayments through the page and reads the input and loan rows back
 * afterwards. Saves are checked for what they change, such as wallet, note or amount, and for what
 * they must carry over, such as the side, type, date and loan. One test covers a repayment whose
 * wallet has been archived and one that never had a wallet. The delete is tried three times,
 * dismissed, refused by the backend and accepted, before the loan's completion is checked.
 */
#include <gtest/gtest.h>

#include "app_pages/goals/loans/edit_loan_payment/edit_loan_payment_widget_state.h"
#include "loan_fixture.h"

// The edit repayment page against dovra-backend: a repayment moved to another wallet
// keeps its side, one whose wallet is no longer listed keeps that wallet, and a
// delete takes the repayment alone, clearing the loan's completion below the principal.
namespace {

const QString kEditUrl = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/goals/loans/edit_loan_payment/EditLoanPaymentWidget.qml");

class EditLoanPaymentTest : public LoanPageTest {
protected:
    EditLoanPaymentWidgetState* open(const QJsonObject& loan, qint64 paymentId) {
        // The repayment is read afresh by its id, so a page opened after a change shows the stored
        // row. The wait that follows is a fixed time, as a chosen wallet never appears for an
        // archived one and could not be waited for.
        auto* s = openOver<EditLoanPaymentWidgetState>({"LoanList", "LoanDetail", "EditLoanPayment"}, kEditUrl,
                                                       {{"loan", rowMap(loan)}, {"payment", rowMap(inputRow(paymentId))}});
        // The wallets are read once the page opened.
        if (s) page->settle(300);
        return s;
    }
};

TEST_F(EditLoanPaymentTest, AnotherWalletTakesTheSameSideAndTheRowKeepsItsKind) {
    const qint64 other = newWallet("Other", "USD", "$");
    const QJsonObject loan = newLoan("lent", 500);
    const qint64 id = repay(loan, 50, "2025-03-05T10:00:00", wallet);
    EditLoanPaymentWidgetState* s = open(loan, id);
    ASSERT_TRUE(s);
    // The field shows the whole number without decimals while the shared app state holds "50.0";
    // both come from the same stored 50.
    EXPECT_EQ(s->amountFieldValue(), "50");
    EXPECT_EQ(FFAppState::instance().amountText(), "50.0");
    EXPECT_TRUE(s->showsWallets());
    EXPECT_EQ(s->chosenWalletId(), wallet);
    s->chooseWallet(other);
    s->setItemText("Back in full");
    screenshotsEnglishJapanese("edit_payment", [] {});
    ASSERT_TRUE(runTask(s->runSave()));
    const QJsonObject row = inputRow(id);
    EXPECT_EQ(row.value("item"), "Back in full");
    EXPECT_DOUBLE_EQ(row.value("amount").toDouble(), 50);
    EXPECT_EQ(row.value("date").toString(), "2025-03-05T10:00:00.000");
    EXPECT_EQ(row.value("wallet_id").toInteger(), other);
    // A repayment of a lent loan sits on the destination side. Moving it to another wallet changes
    // wallet_id and destination_wallet_id together and leaves the source empty.
    EXPECT_EQ(row.value("destination_wallet_id").toInteger(), other);
    EXPECT_TRUE(row.value("source_wallet_id").isNull());
    EXPECT_EQ(row.value("type"), "Lend");
    EXPECT_EQ(row.value("loan_id"), loan.value("id"));
    EXPECT_EQ(localCount("loan_id = " + idText(loan) + " AND wallet_id = " + QString::number(other)), 1) << "also locally";
    EXPECT_EQ(router->top()->routeName(), "LoanDetail");
}

TEST_F(EditLoanPaymentTest, AWalletNoLongerListedStaysTheRepaymentsAndOneWithoutAWalletGetsNone) {
    const qint64 archived = newWallet("Old", "USD", "$");
    const QJsonObject loan = newLoan("borrowed", 500);
    // The repayment goes through the wallet while it is still active; archiving it afterwards
    // gives a row that names a wallet the page no longer offers.
    const qint64 through = repay(loan, 20, "2025-03-05T10:00:00", archived);
    const qint64 alone = repay(loan, 30);
    runTask(repos().wallet().updateMember({{"is_archived", true}}, userId, archived));

    EditLoanPaymentWidgetState* s = open(loan, through);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->showsWallets());
    // Wallets are shown because the repayment has one, yet none is chosen. Saving in this state
    // must not be read as a wish to remove the wallet.
    EXPECT_FALSE(s->chosenWalletId().has_value()) << "no chip stands for the archived wallet";
    s->amountEdited("25");
    ASSERT_TRUE(runTask(s->runSave()));
    // Only the amount was edited, from 20 to 25, so both columns still name the archived wallet.
    // The source side is the right one, as the loan is borrowed.
    EXPECT_EQ(inputRow(through).value("source_wallet_id").toInteger(), archived);
    EXPECT_EQ(inputRow(through).value("wallet_id").toInteger(), archived);
    EXPECT_DOUBLE_EQ(inputRow(through).value("amount").toDouble(), 25);

    s = open(loan, alone);
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->showsWallets());
    // Saved without a change: the page must not give this repayment the first listed wallet as a
    // default.
    ASSERT_TRUE(runTask(s->runSave()));
    for (const char* column : {"wallet_id", "source_wallet_id", "destination_wallet_id"})
        EXPECT_TRUE(inputRow(alone).value(column).isNull()) << column;
}

TEST_F(EditLoanPaymentTest, DeletingBelowThePrincipalClearsTheCompletionAndTouchesNothingElse) {
    const QJsonObject loan = newLoan("lent", 100, wallet);
    const qint64 id = loan.value("id").toInteger();
    repay(loan, 60);
    // 60 and 40 reach the principal of 100, so the loan is complete before the delete; taking away
    // the 40 leaves 60 and opens it again.
    const qint64 last = repay(loan, 40);
    ASSERT_FALSE(loanRow(id).value("completed_at").toString().isEmpty());
    EditLoanPaymentWidgetState* s = open(loanRow(id), last);
    ASSERT_TRUE(s);

    // Dismissing the question returns false and sends nothing, so the row is still there.
    EXPECT_FALSE(runAnswering(s->runDelete(), [](DialogRequest* d) {
        EXPECT_EQ(d->title(), "Are you sure?");
        EXPECT_EQ(d->message(), "This repayment record will be permanently deleted.");
        d->dismiss();
    }));
    EXPECT_EQ(inputRow(last).value("id").toInteger(), last);

    injectFault({{"path", "/rest/v1/input"}, {"method", "DELETE"}, {"status", 500}, {"times", 1}});
    // The question is answered yes this time, so the failure comes from the backend. The page has
    // to stay open for the attempt that follows, which succeeds because the fault covered one
    // request.
    EXPECT_FALSE(runAnswering(s->runDelete(), [](DialogRequest* d) { d->answer(true); }));
    EXPECT_TRUE(AppPresenter::instance().toastMessage().startsWith("Failed to delete: "));
    EXPECT_EQ(router->top()->routeName(), "EditLoanPayment");

    EXPECT_TRUE(runAnswering(s->runDelete(), [](DialogRequest* d) { d->answer(true); }));
    EXPECT_TRUE(inputRow(last).isEmpty());
    // The remaining local row is the repayment of 60. The principal movement is not counted, since
    // it is tied to the loan by linking_loan_id.
    EXPECT_EQ(localCount("loan_id = " + QString::number(id)), 1) << "also gone locally";
    const QJsonObject open_ = loanRow(id);
    EXPECT_TRUE(open_.value("completed_at").isNull());
    EXPECT_FALSE(open_.value("completed").toBool());
    // The filter matches either link, so the two rows are the repayment of 60 and the movement. A
    // delete that took every row of the loan would give 0.
    EXPECT_EQ(backendCount("input?or=(loan_id.eq." + QString::number(id) + ",linking_loan_id.eq." + QString::number(id) + ")"),
              2) << "the other repayment and the movement stay";
    EXPECT_EQ(router->top()->routeName(), "LoanDetail");
}

}  // namespace
