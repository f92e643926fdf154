/*
 * Fills the challenge pages' texts: days and dates go in through textWithValues, and texts whose
 * wording depends on a number go through countedText.
 */
#include "app_pages/goals/challenges/challenge_strings.h"

#include "kivo/internationalization/text_values.h"

QString ChallengeStrings::daysLeftToEnd(int days, const FFLocalizations& l) {
    return textWithValues(l, QStringLiteral("challenge.days_left"), QString::number(days));
}

// The date comes already formatted, so the caller has to format it in the language of l, as
// ChallengeFormState::daysLine does. 42 and "Mar 5, 2026" give "42 days to Mar 5, 2026" in
// English.
QString ChallengeStrings::daysTo(int days, const QString& dateText, const FFLocalizations& l) {
    return textWithValues(l, QStringLiteral("challenge_form.days_to"), QString::number(days), dateText);
}

// The count is passed as a number, not as text, since it also chooses between singular and plural.
QString ChallengeStrings::deleteTitle(int count, const FFLocalizations& l) {
    return countedText(l, QStringLiteral("challenge.delete_title"), count);
}

QString ChallengeStrings::deleteText(int count, const FFLocalizations& l) {
    return countedText(l, QStringLiteral("challenge.delete_text"), count);
}

QString ChallengeStrings::leaveLine(int count, const FFLocalizations& l) {
    return countedText(l, QStringLiteral("challenge.leave_line"), count);
}

QString ChallengeStrings::keptLine(int count, const FFLocalizations& l) {
    return countedText(l, QStringLiteral("challenge.kept_line"), count);
}

QString ChallengeStrings::unnamedMember(const FFLocalizations& l) {
    return l.getText(QStringLiteral("challenge.unnamed_member"));
}

QString ChallengeStrings::pickEndDate(const FFLocalizations& l) {
    return l.getText(QStringLiteral("challenge_form.pick_end_date"));
}
