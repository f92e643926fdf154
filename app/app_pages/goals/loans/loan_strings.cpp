/*
 * Builds the bulk delete title and text from the loan kind's own keys, leaving the wording for the
 * count to countedText.
 */
#include "app_pages/goals/loans/loan_strings.h"

#include "app_pages/goals/common/goal_kind.h"

#include "kivo/internationalization/text_values.h"

QString LoanStrings::deleteLoansTitle(int count, const FFLocalizations& l) {
    return countedText(l, goalKind(GoalKindId::Loan).deleteTitleKey, count);
}

QString LoanStrings::deleteLoansText(int count, const FFLocalizations& l) {
    return countedText(l, goalKind(GoalKindId::Loan).deleteTextKey, count);
}
