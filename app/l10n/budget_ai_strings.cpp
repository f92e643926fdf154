/*
 * Finds each text of the AI budget set-up in the catalogue under a fixed key and fills in a value
 * only for the failure message.
 */
#include "l10n/budget_ai_strings.h"

#include "kivo/internationalization/text_values.h"

QString BudgetAiStrings::failureTitle(const FFLocalizations& l) {
    return l.getText(QStringLiteral("budget_with_ai_entry.failure_title"));
}

// textWithValues does the lookup and puts supportEmail into the text it finds; the other texts
// here take no value and go through getText alone.
QString BudgetAiStrings::failureMessage(const QString& supportEmail, const FFLocalizations& l) {
    return textWithValues(l, QStringLiteral("budget_with_ai_entry.failure_message"), supportEmail);
}

QString BudgetAiStrings::dismiss(const FFLocalizations& l) {
    return l.getText(QStringLiteral("budget_with_ai_entry.dismiss"));
}

QString BudgetAiStrings::manualEntry(const FFLocalizations& l) {
    return l.getText(QStringLiteral("budget_with_ai_entry.manual_entry"));
}

QString BudgetAiStrings::skip(const FFLocalizations& l) {
    return l.getText(QStringLiteral("budget_with_ai_entry.skip"));
}

QString BudgetAiStrings::wantsSuffix(const FFLocalizations& l) {
    return l.getText(QStringLiteral("budget_with_ai_outcome.wants_suffix"));
}

QString BudgetAiStrings::needsSuffix(const FFLocalizations& l) {
    return l.getText(QStringLiteral("budget_with_ai_outcome.needs_suffix"));
}
