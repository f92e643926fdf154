#include "app_pages/goals/common/goal_kind.h"

#include "app_pages/goals/common/savings_goal_card/savings_goal_card_figures.h"
#include "app_pages/goals/debts/debt_strings.h"
#include "app_pages/goals/loans/loan_strings.h"
#include "app_pages/goals/savings/savings_record_strings.h"
#include "app_pages/goals/savings/savings_strings.h"
#include "app_state.h"
#include "backend/supabase/database/tables/debt_with_total.h"
#include "backend/supabase/database/tables/loan_with_total.h"
#include "backend/supabase/database/tables/savings_with_total.h"
#include "repositories/debt_cleared.h"
#include "repositories/loan_rules.h"

using namespace Qt::StringLiterals;

namespace {

const GoalKind kSavings{
    .id = GoalKindId::Savings,
    .logTag = u"[Savings]"_s,
    .screenName = u"Savings"_s,
    .table = u"savings"_s,
    .totalsView = u"savings_with_total"_s,
    .recordsView = u"input_savings_view"_s,
    .idColumn = u"id"_s,
    .routes = {u"Savings"_s, u"SavingsDetailOneOff"_s, u"CreateSavingsGoal"_s, u"EditSavingsGoal"_s,
               u"AddSavingsRecord"_s, u"EditSavingsRecord"_s},
    .rowParam = u"savings"_s,
    .recordParam = u"savingsTransaction"_s,
    .openedFromDetailParam = u"fromSavings"_s,
    .hideCompletedKey = u"savingsHideCompleted"_s,
    .hideCompleted = &FFAppState::savingsHideCompleted,
    .setHideCompleted = &FFAppState::setSavingsHideCompleted,
    .completed = [](const QJsonObject& row) { return isSavingCompleted(SavingsWithTotalRow(row)); },
    .deleteTitle = &SavingsStrings::deleteGoalsTitle,
    .deleteText = &SavingsStrings::deleteGoalsText,
    .goneTitle = &SavingsRecordStrings::goalGoneTitle,
    .goneMessage = &SavingsRecordStrings::goalGoneMessage,
};

const GoalKind kDebt{
    .id = GoalKindId::Debt,
    .logTag = u"[Debt]"_s,
    .screenName = u"Debt"_s,
    .table = u"debt"_s,
    .totalsView = u"debt_with_total"_s,
    .recordsView = u"input_debt_view"_s,
    .idColumn = u"id"_s,
    .routes = {u"Debt"_s, u"DebtDetail"_s, u"CreateDebtClearance"_s, u"EditDebtClerance"_s, u"AddDebtRecord"_s,
               u"EditDebtRecord"_s},
    .rowParam = u"debt"_s,
    .recordParam = u"debtTransaction"_s,
    .openedFromDetailParam = u"fromDebt"_s,
    .hideCompletedKey = u"debtHideCompleted"_s,
    .hideCompleted = &FFAppState::debtHideCompleted,
    .setHideCompleted = &FFAppState::setDebtHideCompleted,
    .completed =
        [](const QJsonObject& row) {
            const DebtWithTotalRow debt(row);
            return isDebtCleared(debt.achieveAmount().value_or(0), debt.totalAmount().value_or(0));
        },
    .deleteTitle = &DebtStrings::deleteDebtsTitle,
    .deleteText = &DebtStrings::deleteDebtsText,
    .goneTitle = &DebtStrings::debtGoneTitle,
    .goneMessage = &DebtStrings::debtGoneMessage,
};

// The list logs no screen; a failed delete says why in its own words.
const GoalKind kLoan{
    .id = GoalKindId::Loan,
    .logTag = u"[LoanList]"_s,
    .table = u"loan"_s,
    .totalsView = u"loan_with_total"_s,
    .recordsView = u"input"_s,
    .idColumn = u"id"_s,
    .routes = {u"LoanList"_s, u"LoanDetail"_s, u"CreateLoan"_s, u"EditLoan"_s, u"AddLoanPayment"_s,
               u"EditLoanPayment"_s},
    .rowParam = u"loan"_s,
    .recordParam = u"payment"_s,
    .hideCompletedKey = u"loanHideCompleted"_s,
    .hideCompleted = &FFAppState::loanHideCompleted,
    .setHideCompleted = &FFAppState::setLoanHideCompleted,
    .completed = [](const QJsonObject& row) { return isLoanCompleted(LoanWithTotalRow(row)); },
    .deleteTitle = &LoanStrings::deleteLoansTitle,
    .deleteText = &LoanStrings::deleteLoansText,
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
    .routes = {u"Challenge"_s, u"ChallengeDetail"_s, u"CreateChallenge"_s, u"EditChallenge"_s,
               u"AddChallengeRecord"_s, u"EditChallengeRecord"_s},
    .rowParam = u"challenge"_s,
    .recordParam = u"challengeTransaction"_s,
    .openedFromDetailParam = u"fromChallenge"_s,
};

}  // namespace

const GoalKind& goalKind(GoalKindId id) {
    switch (id) {
    case GoalKindId::Savings: return kSavings;
    case GoalKindId::Debt: return kDebt;
    case GoalKindId::Loan: return kLoan;
    case GoalKindId::Challenge: break;
    }
    return kChallenge;
}
