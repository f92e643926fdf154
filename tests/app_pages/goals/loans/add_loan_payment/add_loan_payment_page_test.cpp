/*
 * Drives the add repayment page's state object through real saves and then reads the written rows
 * back from the backend, and in one case from the local database too. Each test creates a loan,
 * opens the page over the loan list and detail routes, fills in the note, amount and wallet
 * choice, and runs the save task. The loan's direction decides which wallet column is filled,
 * while refused or dismissed saves must leave no row. The last test follows the loan row itself as
 * its repayments add up to the principal and beyond.
 */
#include <gtest/gtest.h>

#include "app_pages/goals/loans/add_loan_payment/add_loan_payment_widget_state.h"
#include "loan_fixture.h"

// The add repayment page against dovra-backend: the wallet side a repayment takes by
// the loan's direction, the question before a wallet of another currency, and the
// completion moment the backend keeps as repayments reach the principal.
namespace {

const QString kAddUrl = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/goals/loans/add_loan_payment/AddLoanPaymentWidget.qml");

class AddLoanPaymentTest : public LoanPageTest {
protected:
    AddLoanPaymentWidgetState* open(const QJsonObject& loan) {
        // The loan travels as a route property, so the page starts from the row passed in here and
        // a test that needs current totals has to pass a freshly read one.
        AddLoanPaymentWidgetState* s =
            openOver<AddLoanPaymentWidgetState>({"LoanList", "LoanDetail", "AddLoanPayment"}, kAddUrl, {{"loan", rowMap(loan)}});
        // The wallet chips arrive after the page has opened. Without this wait a test could check
        // the chosen wallet or save before there is one to choose.
        if (s) waitUntil([&] { return !s->walletChips().isEmpty(); });
        return s;
    }
    QJsonObject onlyRepaymentOf(const QJsonObject& loan) {
        const QJsonArray rows = backendRows("input?loan_id=eq." + idText(loan));
        // A non-fatal check is needed because the fatal gtest assertions only compile in functions
        // returning void. With no row the caller gets an empty object, and its own checks then
        // fail instead of reading past the end.
        EXPECT_EQ(rows.size(), 1);
        return rows.isEmpty() ? QJsonObject() : rows.first().toObject();
    }
};

TEST_F(AddLoanPaymentTest, ARepaymentTakesTheWalletSideOfTheLoansDirection) {
    struct Case {
        QString direction;
        bool moveMoney;
        QString type, intro, sideColumn;  // sideColumn empty: no wallet columns
    };
    // Money coming back on a lent loan enters a wallet, so the destination is set; paying back a
    // borrowed one takes money out, so the source is set. The third case repeats the lent loan
    // with the wallet switched off, where the type stays "Lend" but no wallet column may be
    // filled.
    const Case cases[] = {
        {"lent", true, "Lend", "Record a payment from Sam.", "destination_wallet_id"},
        {"borrowed", true, "Borrow", "Record a payment to Sam.", "source_wallet_id"},
        {"lent", false, "Lend", "Record a payment from Sam.", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.direction + (c.moveMoney ? " through a wallet" : " alone")).toStdString());
        // A new loan for each case keeps the lookup by loan id down to one row, although the rows
        // of earlier cases are still there.
        const QJsonObject loan = newLoan(c.direction, 500);
        AddLoanPaymentWidgetState* s = open(loan);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->introText(), c.intro);
        EXPECT_TRUE(s->moveMoney()) << "Yes at first";
        EXPECT_EQ(s->chosenWalletId(), wallet);
        s->setMoveMoney(c.moveMoney);
        s->setItemText("  ");
        s->amountEdited("1,250.5");
        ASSERT_TRUE(runTask(s->runSave()));
        const QJsonObject row = onlyRepaymentOf(loan);
        EXPECT_EQ(row.value("item"), "  ") << "a note of blanks is kept as typed";
        EXPECT_DOUBLE_EQ(row.value("amount").toDouble(), 1250.5);
        EXPECT_EQ(row.value("type"), c.type);
        EXPECT_EQ(row.value("date").toString(), "2025-03-12T12:00:00.000") << "the moment the page opened";
        EXPECT_TRUE(row.value("linking_loan_id").isNull());
        for (const char* column : {"wallet_id", "source_wallet_id", "destination_wallet_id"}) {
            // A wallet repayment fills two columns: wallet_id and the one for its side. For the
            // first case that gives wallet_id and destination_wallet_id the wallet and
            // source_wallet_id nothing. Wrapping the literal in QString makes the comparison one
            // of text and not of pointers.
            const bool named = !c.sideColumn.isEmpty() && (column == QString("wallet_id") || column == c.sideColumn);
            // A JSON null reads as 0 through toInteger, so 0 stands for a column left empty.
            EXPECT_EQ(row.value(column).toInteger(), named ? wallet : 0) << column;
        }
        EXPECT_EQ(localCount("loan_id = " + idText(loan)), 1) << "also locally";
        EXPECT_EQ(router->top()->routeName(), "LoanDetail");
    }
}

TEST_F(AddLoanPaymentTest, AnEmptyNoteOrNoAmountWritesNothing) {
    const QJsonObject loan = newLoan("lent", 500, std::nullopt, "  ");
    AddLoanPaymentWidgetState* s = open(loan);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->introText(), "Record a payment received.") << "a name of blanks counts as none";
    // The amount is filled in first so that the missing note is the only reason left for the
    // refusal; afterwards the note is filled and the amount emptied to test the other reason
    // alone.
    s->amountEdited("20");
    EXPECT_FALSE(runTask(s->runSave()));
    EXPECT_EQ(s->itemError(), "Item must not be empty!");
    s->setItemText("Back");
    // Typing a note clears its error straight away, without another save.
    EXPECT_TRUE(s->itemError().isEmpty());
    s->amountEdited("");
    EXPECT_FALSE(runTask(s->runSave()));
    EXPECT_EQ(AppPresenter::instance().toastMessage(), "Enter an amount.");
    EXPECT_EQ(backendCount("input?loan_id=eq." + idText(loan)), 0);
}

TEST_F(AddLoanPaymentTest, AWalletOfAnotherCurrencyIsAskedAboutAndTheAmountStaysAsTyped) {
    // The wallet has to exist before the page opens, because the page reads its list of wallets
    // then.
    const qint64 euros = newWallet("Euro", "EUR", "€");
    const QJsonObject loan = newLoan("borrowed", 500);
    AddLoanPaymentWidgetState* s = open(loan);
    ASSERT_TRUE(s);
    s->setItemText("Back");
    s->amountEdited("40");
    s->chooseWallet(euros);
    screenshotsEnglishJapanese("add_payment", [] {});
    // Dismissing the question makes the save return false with nothing written, and the form stays
    // filled, so the same state object can save again below.
    EXPECT_FALSE(runAnswering(s->runSave(), [](DialogRequest* d) {
        EXPECT_EQ(d->title(), "Currency not matching");
        d->dismiss();
    }));
    EXPECT_EQ(backendCount("input?loan_id=eq." + idText(loan)), 0);
    EXPECT_TRUE(runAnswering(s->runSave(), [](DialogRequest* d) { d->answer(true); }));
    const QJsonObject row = onlyRepaymentOf(loan);
    // The 40 typed is stored as 40 against the euro wallet; no conversion takes place.
    EXPECT_DOUBLE_EQ(row.value("amount").toDouble(), 40);
    EXPECT_EQ(row.value("source_wallet_id").toInteger(), euros);
}

TEST_F(AddLoanPaymentTest, ReachingThePrincipalSetsTheCompletionMomentAndALaterRepaymentKeepsIt) {
    const QJsonObject loan = newLoan("lent", 100);
    const qint64 id = loan.value("id").toInteger();
    repay(loan, 60);
    EXPECT_TRUE(loanRow(id).value("completed_at").isNull());
    // The row is read again for each call so that the page opens on the current totals. A failed
    // assertion in here leaves only the lambda, not the test.
    auto addThroughPage = [&](const QString& amount) {
        AddLoanPaymentWidgetState* s = open(loanRow(id));
        ASSERT_TRUE(s);
        s->setMoveMoney(false);
        s->setItemText("Back");
        s->amountEdited(amount);
        ASSERT_TRUE(runTask(s->runSave()));
    };
    // 60 is already repaid, so 40 more reaches the principal of 100 exactly: equality is enough to
    // complete the loan.
    addThroughPage("40");
    const QJsonObject complete = loanRow(id);
    const QString reached = complete.value("completed_at").toString();
    // This must be fatal: two empty moments would compare equal below and hide that none was ever
    // set.
    ASSERT_FALSE(reached.isEmpty());
    EXPECT_TRUE(complete.value("completed").toBool());
    // The total becomes 105, above the principal, and the moment set at 100 must not move.
    addThroughPage("5");
    EXPECT_EQ(loanRow(id).value("completed_at").toString(), reached);
    EXPECT_DOUBLE_EQ(loanRow(id).value("total_repaid").toDouble(), 105);
}

}  // namespace
