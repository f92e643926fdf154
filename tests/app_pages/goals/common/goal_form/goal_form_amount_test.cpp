/*
 * Puts eight form states through one loop by way of their shared base, twice each, with "0" and
 * with an empty text typed as the amount. A run builds the form, hands an edit form its stored
 * row, starts it, fills in the other fields and types the amount last before saving. The message
 * is then looked for in both places it could appear, so a form that answers in the wrong one
 * fails.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app_pages/goals/challenges/create_challenge/create_challenge_widget_state.h"
#include "app_pages/goals/challenges/edit_challenge/edit_challenge_widget_state.h"
#include "app_pages/goals/debts/create_debt_clearance/create_debt_clearance_widget_state.h"
#include "app_pages/goals/debts/edit_debt_clerance/edit_debt_clerance_widget_state.h"
#include "app_pages/goals/loans/create_loan/create_loan_widget_state.h"
#include "app_pages/goals/loans/edit_loan/edit_loan_widget_state.h"
#include "app_pages/goals/savings/create_savings_goal/create_savings_goal_widget_state.h"
#include "app_pages/goals/savings/edit_savings_goal/edit_savings_goal_widget_state.h"
#include "app_state_fixture.h"
#include "event_loop.h"
#include "kivo/presenter/app_presenter.h"

// Every kind's create and edit form, with everything but the amount filled in, refuses
// an amount of 0 or an empty one in the kind's own words: under the field, or in a
// snackbar (the loans), and writes nothing (the forms never reach their write here).
namespace {

class GoalFormAmountTest : public AppStateTest {};

struct FormCase {
    const char* form;
    // Called anew for each typed amount, so no error or text from the "0" run is left in the empty
    // one.
    std::function<std::unique_ptr<GoalFormState>()> make;
    // The stored row an edit form is opened with (none for a create form).
    QVariantMap stored;
    bool inSnackBar;
};

// One row holds the columns of the different kinds side by side, so the edit forms can share it.
// Its amounts are 40, so an emptied field that fell back to the stored value would be saved and
// fail the test.
QVariantMap storedRow() {
    return {{"id", 7}, {"title", "Trip"}, {"achieve_amount", 40.0}, {"principal_amount", 40.0}, {"counterparty_name", "Mum"},
            {"direction", "lent"}, {"achieve_date", "2031-05-01T00:00:00"}, {"challenge_id", "c-7"},
            {"challenge_title", "Trip"}, {"currency_code", "USD"}, {"currency_symbol", "$"}};
}

// Names the state's type now and constructs it when called, which lets the table list types as if
// they were values.
template <typename State>
std::function<std::unique_ptr<GoalFormState>()> maker() {
    return [] { return std::make_unique<State>(); };
}

TEST_F(GoalFormAmountTest, AnAmountOfZeroOrNoneIsAskedForInTheKindsWords) {
    const FormCase forms[] = {
        {"create savings goal", maker<CreateSavingsGoalWidgetState>(), {}, false},
        {"edit savings goal", maker<EditSavingsGoalWidgetState>(), storedRow(), false},
        {"create debt", maker<CreateDebtClearanceWidgetState>(), {}, false},
        {"edit debt", maker<EditDebtCleranceWidgetState>(), storedRow(), false},
        {"create loan", maker<CreateLoanWidgetState>(), {}, true},
        {"edit loan", maker<EditLoanWidgetState>(), storedRow(), true},
        {"create challenge", maker<CreateChallengeWidgetState>(), {}, false},
        {"edit challenge", maker<EditChallengeWidgetState>(), storedRow(), false},
    };
    for (const FormCase& f : forms) {
        for (const char* typed : {"0", ""}) {
            SCOPED_TRACE(std::string(f.form) + ", amount \"" + typed + "\"");
            std::unique_ptr<GoalFormState> s = f.make();
            for (const char* property : {"savings", "debt", "loan", "challenge"}) {
                // The property is looked up first because setProperty with an undeclared name
                // quietly adds a dynamic property instead of failing. Create forms have an empty
                // row and are skipped.
                if (!f.stored.isEmpty() && s->metaObject()->indexOfProperty(property) >= 0) s->setProperty(property, f.stored);
            }
            s->start();
            s->setTitleText("Trip");
            // Unguarded on purpose of the loop: a form without this property gains an unused
            // dynamic one and is otherwise unchanged.
            s->setProperty("counterpartyText", "Mum");
            s->datePickerClosedOn(2031, 5, 1);
            // The presenter is shared by the runs and keeps its last message. Without this reset
            // "create challenge", which expects none, would still read the one left by "edit
            // loan".
            AppPresenter::instance().showToast(QString(), 0);
            s->amountEdited(typed);
            EXPECT_FALSE(runTask(s->runSave()));
            EXPECT_EQ(s->titleError(), QString());
            EXPECT_EQ(s->amountError(), f.inSnackBar ? QString() : QStringLiteral("Enter an amount."));
            EXPECT_EQ(AppPresenter::instance().toastMessage(), f.inSnackBar ? QStringLiteral("Enter an amount.") : QString());
        }
    }
}

}  // namespace
