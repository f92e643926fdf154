/*
 * Checks how a saved edit spreads from the loan row to the input row holding its principal
 * movement, and when the direction may still change. The first test saves three times: a title
 * change that must leave the movement alone, a change of direction and amount whose movement
 * update is refused, and a retry that completes it. The second test covers the lock both as the
 * page sees it on opening and as the save meets it after a later repayment.
 */
#include <gtest/gtest.h>

#include "app_pages/goals/loans/edit_loan/edit_loan_widget_state.h"
#include "loan_fixture.h"

// The edit loan page against dovra-backend: what it carries into the principal
// movement, and the direction's lock, also against a repayment recorded elsewhere
// after the page opened.
namespace {

const QString kEditUrl = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/goals/loans/edit_loan/EditLoanWidget.qml");

class EditLoanTest : public LoanPageTest {
protected:
    EditLoanWidgetState* open(const QJsonObject& loan) {
        return openOver<EditLoanWidgetState>({"LoanList", "LoanDetail", "EditLoan"}, kEditUrl, {{"loan", rowMap(loan)}});
    }
    QJsonObject movementOf(const QJsonObject& loan) {
        const QJsonArray rows = backendRows("input?linking_loan_id=eq." + idText(loan));
        // Looking up by linking_loan_id finds the principal movement and leaves repayments out,
        // since those carry loan_id.
        EXPECT_EQ(rows.size(), 1);
        return rows.isEmpty() ? QJsonObject() : rows.first().toObject();
    }
};

TEST_F(EditLoanTest, AChangedDirectionAndPrincipalAreCarriedIntoTheMovementAndNothingElseTouchesIt) {
    const QJsonObject loan = newLoan("lent", 1500, wallet, "Sam", "Trip");
    EditLoanWidgetState* s = open(loan);
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->directionLocked());
    EXPECT_EQ(s->amountFieldValue(), "1500.0");
    EXPECT_EQ(FFAppState::instance().amountText(), "1500.0");
    EXPECT_EQ(s->currencyCode(), "USD");

    // An untouched save rewrites the loan only: a refusal armed for input changes nothing.
    injectFault({{"path", "/rest/v1/input"}, {"method", "PATCH"}, {"status", 500}, {"times", 1}});
    // Only the title changes, so no update of the input table is due. The save succeeding with the
    // refusal armed proves that none was sent, and the refusal stays armed for the next save.
    s->setTitleText("");
    ASSERT_TRUE(runTask(s->runSave()));
    EXPECT_TRUE(loanRow(loan.value("id").toInteger()).value("title").isNull()) << "a cleared title is stored empty";

    // The first save closed the page, so the next edit starts from the row as it is stored now.
    s = open(loanRow(loan.value("id").toInteger()));
    ASSERT_TRUE(s);
    s->setDirection("borrowed");
    s->amountEdited("1,600");
    // The armed refusal meets the movement: the loan keeps its new values, the page its inputs.
    EXPECT_FALSE(runTask(s->runSave()));
    EXPECT_TRUE(AppPresenter::instance().toastMessage().startsWith("Failed to save: "));
    // The two rows disagree at this point: the loan is already borrowed while its movement is
    // still a lending. Unlike a refused creation, the loan is not put back.
    EXPECT_EQ(loanRow(loan.value("id").toInteger()).value("direction"), "borrowed");
    EXPECT_EQ(movementOf(loan).value("type"), "Lend");

    // The retry must still update the movement, although the loan row already holds the new
    // direction and amount.
    ASSERT_TRUE(runTask(s->runSave()));
    const QJsonObject movement = movementOf(loan);
    EXPECT_EQ(movement.value("type"), "Borrow");
    // Turning lent into borrowed moves the same wallet from the source to the destination column,
    // and the old side has to be emptied or the movement would name both.
    EXPECT_TRUE(movement.value("source_wallet_id").isNull());
    EXPECT_EQ(movement.value("destination_wallet_id").toInteger(), wallet);
    EXPECT_EQ(movement.value("wallet_id").toInteger(), wallet);
    EXPECT_DOUBLE_EQ(movement.value("amount").toDouble(), 1600);
    EXPECT_EQ(movement.value("item"), "Lent to Sam") << "the item stays as written";
    EXPECT_EQ(localCount("linking_loan_id = " + idText(loan) + " AND type = 'Borrow' AND amount = 1600"), 1);
    EXPECT_EQ(router->top()->routeName(), "LoanDetail");
}

TEST_F(EditLoanTest, TheDirectionIsLockedOnceRepaidAlsoByARepaymentRecordedSinceThePageOpened) {
    const QJsonObject repaid = newLoan("lent", 100, wallet);
    repay(repaid, 30);
    EditLoanWidgetState* s = open(loanRow(repaid.value("id").toInteger()));
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->directionLocked());
    // On a locked page the setter is ignored and the direction keeps its value.
    s->setDirection("borrowed");
    EXPECT_EQ(s->direction(), "lent");
    screenshotsEnglishJapanese("edit_locked", [] {});

    // This loan has no repayment when the page opens, so the page starts unlocked and accepts the
    // new direction.
    const QJsonObject open_ = newLoan("lent", 100, wallet, "Ann");
    s = open(open_);
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->directionLocked());
    s->setDirection("borrowed");
    // Recorded behind the open page, whose copy of the loan still shows nothing repaid. The save
    // therefore has to notice it, and the loan row must stay lent.
    repay(open_, 10);
    EXPECT_FALSE(runTask(s->runSave()));
    EXPECT_EQ(AppPresenter::instance().toastMessage(), "Direction can't change after a repayment is recorded.");
    EXPECT_EQ(loanRow(open_.value("id").toInteger()).value("direction"), "lent");
    EXPECT_EQ(router->top()->routeName(), "EditLoan") << "the page stays open";
}

}  // namespace
