/*
 * Describes each kind of goal as one constant record and looks it up by id. Shared code such as
 * the list state and the form state keeps a reference to a record and reads tables, routes, text
 * keys and functions from it instead of branching on the kind. An empty string or a null function
 * pointer means the kind lacks that feature, so readers test for it before use. The records are
 * never changed after they are built, and the references stay valid while the program runs.
 */
#include "app_pages/goals/common/goal_kind.h"

#include "app_state.h"
#include "backend/supabase/database/tables/challenge_members_savings_view.h"
#include "backend/supabase/database/tables/debt_with_total.h"
#include "backend/supabase/database/tables/input.h"
#include "backend/supabase/database/tables/input_challenge_view.h"
#include "backend/supabase/database/tables/input_debt_view.h"
#include "backend/supabase/database/tables/input_savings_view.h"
#include "backend/supabase/database/tables/loan_with_total.h"
#include "backend/supabase/database/tables/savings_with_total.h"
#include "component/common/route_params/route_row_map.h"
#include "repositories/debt_cleared.h"
#include "repositories/loan_rules.h"
#include "repositories/savings_completed.h"

using namespace Qt::StringLiterals;

namespace {

// Designated initializers must follow the order in which GoalKind declares its fields, so a new
// field goes at the matching place in each record that sets it. Fields left out take their
// defaults: here amountAskedInSnackBar stays false, so a missing amount is asked for under the
// field, recordPagesOfferWallets stays true, and the empty deleteFailedKey makes a failed bulk
// delete go through reportFailedWrite without a reason of its own.
const GoalKind kSavings{
    .id = GoalKindId::Savings,
    .logTag = u"[Savings]"_s,
    .screenName = u"Savings"_s,
    .table = u"savings"_s,
    .totalsView = u"savings_with_total"_s,
    .recordsView = u"input_savings_view"_s,
    .idColumn = u"id"_s,
    .folder = u"savings"_s,
    .routes = {.list = {u"Savings"_s, u"savings"_s},
               .detail = {u"SavingsDetailOneOff"_s, u"savingsDetailOneOff"_s},
               .create = {u"CreateSavingsGoal"_s, u"createSavingsGoal"_s},
               .edit = {u"EditSavingsGoal"_s, u"editSavingsGoal"_s},
               .addRecord = {u"AddSavingsRecord"_s, u"addSavingsTransaction"_s},
               .editRecord = {u"EditSavingsRecord"_s, u"editSavingsRecord"_s}},
    .amountRequiredKey = u"entamtx1"_s,
    .rowParam = u"savings"_s,
    .rowType = u"SavingsWithTotalRow"_s,
    .rowMap = &rowMapOf<SavingsWithTotalRow>,
    .recordParam = u"savingsTransaction"_s,
    .recordType = u"InputSavingsViewRow"_s,
    .recordMap = &rowMapOf<InputSavingsViewRow>,
    .openedFromDetailParam = u"fromSavings"_s,
    .hideCompletedKey = u"savingsHideCompleted"_s,
    .hideCompleted = &FFAppState::savingsHideCompleted,
    .setHideCompleted = &FFAppState::setSavingsHideCompleted,
    .completed = [](const QJsonObject& row) { return isSavingCompleted(SavingsWithTotalRow(row)); },
    .deleteTitleKey = u"savings.delete_title"_s,
    .deleteTextKey = u"savings.delete_text"_s,
    .goneTitleKey = u"savings_detail.gone_title"_s,
    .goneMessageKey = u"savings_detail.gone_message"_s,
};

// The folder is plural while the table, the list path and rowParam are singular, so none of these
// can be derived from another. rowParam is the name goalQuery puts the row under when a page is
// opened, and rowMap is the matching reader for DebtWithTotalRow; change the parameter name and
// the page that reads it together. The three hideCompleted fields also belong together, as the
// list reads through one pointer and writes through the other.
const GoalKind kDebt{
    .id = GoalKindId::Debt,
    .logTag = u"[Debt]"_s,
    .screenName = u"Debt"_s,
    .table = u"debt"_s,
    .totalsView = u"debt_with_total"_s,
    .recordsView = u"input_debt_view"_s,
    .idColumn = u"id"_s,
    .folder = u"debts"_s,
    .routes = {.list = {u"Debt"_s, u"debt"_s},
               .detail = {u"DebtDetail"_s, u"debtDetail"_s},
               .create = {u"CreateDebtClearance"_s, u"createDebtClerance"_s},
               .edit = {u"EditDebtClerance"_s, u"editDebtClearance"_s},
               .addRecord = {u"AddDebtRecord"_s, u"addDebtRecord"_s},
               .editRecord = {u"EditDebtRecord"_s, u"editDebtRecord"_s}},
    .amountRequiredKey = u"entamtx1"_s,
    .rowParam = u"debt"_s,
    .rowType = u"DebtWithTotalRow"_s,
    .rowMap = &rowMapOf<DebtWithTotalRow>,
    .recordParam = u"debtTransaction"_s,
    .recordType = u"InputDebtViewRow"_s,
    .recordMap = &rowMapOf<InputDebtViewRow>,
    .openedFromDetailParam = u"fromDebt"_s,
    .hideCompletedKey = u"debtHideCompleted"_s,
    .hideCompleted = &FFAppState::debtHideCompleted,
    .setHideCompleted = &FFAppState::setDebtHideCompleted,
    .completed =
        [](const QJsonObject& row) {
            // The row is one of debt_with_total, which carries the total beside the target; a row
            // of the plain debt table is not what this function expects. A missing amount counts
            // as 0, so a goal of 500 with no total yet is judged as isDebtCleared(500, 0).
            // isHidden calls this once per goal, and only while completed goals are being hidden.
            const DebtWithTotalRow debt(row);
            return isDebtCleared(debt.achieveAmount().value_or(0), debt.totalAmount().value_or(0));
        },
    .deleteTitleKey = u"debt.delete_title"_s,
    .deleteTextKey = u"debt.delete_text"_s,
    .goneTitleKey = u"debt_detail.gone_title"_s,
    .goneMessageKey = u"debt_detail.gone_message"_s,
};

// The list logs no screen; a failed delete says why in its own words; its forms ask
// for a missing amount in a snackbar.
const GoalKind kLoan{
    .id = GoalKindId::Loan,
    .logTag = u"[LoanList]"_s,
    .table = u"loan"_s,
    .totalsView = u"loan_with_total"_s,
    .recordsView = u"input"_s,
    .idColumn = u"id"_s,
    .folder = u"loans"_s,
    .routes = {.list = {u"LoanList"_s, u"loanList"_s},
               .detail = {u"LoanDetail"_s, u"loanDetail"_s},
               .create = {u"CreateLoan"_s, u"createLoan"_s},
               .edit = {u"EditLoan"_s, u"editLoan"_s},
               .addRecord = {u"AddLoanPayment"_s, u"addLoanPayment"_s},
               .editRecord = {u"EditLoanPayment"_s, u"editLoanPayment"_s}},
    .amountRequiredKey = u"entamtx1"_s,
    .amountAskedInSnackBar = true,
    .recordPagesOfferWallets = false,
    .rowParam = u"loan"_s,
    .rowType = u"LoanWithTotalRow"_s,
    .rowMap = &rowMapOf<LoanWithTotalRow>,
    .recordParam = u"payment"_s,
    .recordType = u"InputRow"_s,
    .recordMap = &rowMapOf<InputRow>,
    .hideCompletedKey = u"loanHideCompleted"_s,
    .hideCompleted = &FFAppState::loanHideCompleted,
    .setHideCompleted = &FFAppState::setLoanHideCompleted,
    .completed = [](const QJsonObject& row) { return isLoanCompleted(LoanWithTotalRow(row)); },
    .deleteTitleKey = u"loan_list.delete_title"_s,
    .deleteTextKey = u"loan_list.delete_text"_s,
    .deleteFailedKey = u"common.delete_failed"_s,
};

// A challenge's goal is the user's membership row (with the challenge's savings); the
// list names a challenge by its id, hides none and asks its own delete question.
const GoalKind kChallenge{
    .id = GoalKindId::Challenge,
    .logTag = u"[Challenge]"_s,
    .screenName = u"Challenge"_s,
    .table = u"challenge"_s,
    .totalsView = u"challenge_members_savings_view"_s,
    .recordsView = u"input_challenge_view"_s,
    .idColumn = u"challenge_id"_s,
    .folder = u"challenges"_s,
    .routes = {.list = {u"Challenge"_s, u"challenge"_s},
               .detail = {u"ChallengeDetail"_s, u"challengeDetail"_s},
               .create = {u"CreateChallenge"_s, u"createChallenge"_s},
               .edit = {u"EditChallenge"_s, u"editChallenge"_s},
               .addRecord = {u"AddChallengeRecord"_s, u"addChallengeRecord"_s},
               .editRecord = {u"EditChallengeRecord"_s, u"editChallengeRecord"_s}},
    .amountRequiredKey = u"entamtx1"_s,
    .rowParam = u"challenge"_s,
    .rowType = u"ChallengeMembersSavingsViewRow"_s,
    .rowMap = &rowMapOf<ChallengeMembersSavingsViewRow>,
    .recordParam = u"challengeTransaction"_s,
    .recordType = u"InputChallengeViewRow"_s,
    .recordMap = &rowMapOf<InputChallengeViewRow>,
    .openedFromDetailParam = u"fromChallenge"_s,
};

}  // namespace

// Returns a reference to a constant with static storage, so callers may keep it as a member, as
// GoalFormState and GoalListState do. The constants hold strings built during static
// initialization, so a static initializer in another source file must not rely on this function.
const GoalKind& goalKind(GoalKindId id) {
    switch (id) {
    case GoalKindId::Savings: return kSavings;
    case GoalKindId::Debt: return kDebt;
    case GoalKindId::Loan: return kLoan;
    // Challenge leaves the switch and is returned below, which gives the function a result on
    // every path. Without a default label a compiler can warn when a new GoalKindId has no case;
    // until one is added, such a value would get the challenge record.
    case GoalKindId::Challenge: break;
    }
    return kChallenge;
}
