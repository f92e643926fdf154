#include "app_pages/goals/savings/savings_record_strings.h"

QString SavingsRecordStrings::currencyMismatchTitle(const FFLocalizations& l) {
    return l.getText(QStringLiteral("linked_goal_record.currency_mismatch_title"));
}

QString SavingsRecordStrings::currencyMismatchMessage(const FFLocalizations& l) {
    return l.getText(QStringLiteral("linked_goal_record.currency_mismatch_message"));
}

QString SavingsRecordStrings::legMessageIn(const FFLocalizations& l) {
    return l.getText(QStringLiteral("linked_goal_record.leg_message_in"));
}

QString SavingsRecordStrings::legMessageOut(const FFLocalizations& l) {
    return l.getText(QStringLiteral("linked_goal_record.leg_message_out"));
}

QString SavingsRecordStrings::goalGoneTitle(const FFLocalizations& l) {
    return l.getText(QStringLiteral("savings_detail.gone_title"));
}

QString SavingsRecordStrings::goalGoneMessage(const FFLocalizations& l) {
    return l.getText(QStringLiteral("savings_detail.gone_message"));
}
