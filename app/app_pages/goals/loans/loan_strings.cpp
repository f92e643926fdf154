#include "app_pages/goals/loans/loan_strings.h"

#include "kivo/internationalization/text_values.h"

QString LoanStrings::deleteLoansTitle(int count, const FFLocalizations& l) {
    return countedText(l, QStringLiteral("loan_list.delete_title"), count);
}

QString LoanStrings::deleteLoansText(int count, const FFLocalizations& l) {
    return countedText(l, QStringLiteral("loan_list.delete_text"), count);
}
