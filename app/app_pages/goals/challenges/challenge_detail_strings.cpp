/*
 * Maps each text of the challenge detail page to one key under "challenge_detail." and keeps no
 * result, so a text is in the language of the localizations passed with the call. The wallet line
 * alone goes through textWithValues, as it carries a name.
 */
#include "app_pages/goals/challenges/challenge_detail_strings.h"

#include "kivo/internationalization/text_values.h"

QString ChallengeDetailStrings::transferredFrom(const QString& walletName, const FFLocalizations& l) {
    return textWithValues(l, QStringLiteral("challenge_detail.transferred_from"), walletName);
}

QString ChallengeDetailStrings::endedTitle(const FFLocalizations& l) {
    return l.getText(QStringLiteral("challenge_detail.ended_title"));
}

QString ChallengeDetailStrings::endedMessage(const FFLocalizations& l) {
    return l.getText(QStringLiteral("challenge_detail.ended_message"));
}

QString ChallengeDetailStrings::loadFailed(const FFLocalizations& l) {
    return l.getText(QStringLiteral("challenge_detail.load_failed"));
}

QString ChallengeDetailStrings::notFound(const FFLocalizations& l) {
    return l.getText(QStringLiteral("challenge_detail.not_found"));
}
