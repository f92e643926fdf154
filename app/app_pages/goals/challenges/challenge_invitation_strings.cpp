/*
 * Looks up the invitation page's texts under "challenge_invitation."; the notices are pairs of a
 * title and a message, one pair for each outcome.
 */
#include "app_pages/goals/challenges/challenge_invitation_strings.h"

#include "kivo/internationalization/text_values.h"

// An empty name is not replaced here; ChallengeInvitationWidgetState::texts puts in the fallback
// word first.
QString ChallengeInvitationStrings::inviterLine(const QString& name, const FFLocalizations& l) {
    return textWithValues(l, QStringLiteral("challenge_invitation.inviter_line"), name);
}

QString ChallengeInvitationStrings::joinedTitle(const FFLocalizations& l) {
    return l.getText(QStringLiteral("challenge_invitation.joined_title"));
}

QString ChallengeInvitationStrings::joinedMessage(const FFLocalizations& l) {
    return l.getText(QStringLiteral("challenge_invitation.joined_message"));
}

QString ChallengeInvitationStrings::alreadyMemberTitle(const FFLocalizations& l) {
    return l.getText(QStringLiteral("challenge_invitation.already_member_title"));
}

QString ChallengeInvitationStrings::alreadyMemberMessage(const FFLocalizations& l) {
    return l.getText(QStringLiteral("challenge_invitation.already_member_message"));
}

// Used by runCheck when nothing is pending or the challenge is not found; a read that fails with
// an exception does not show it.
QString ChallengeInvitationStrings::invalidLinkTitle(const FFLocalizations& l) {
    return l.getText(QStringLiteral("challenge_invitation.invalid_link_title"));
}

QString ChallengeInvitationStrings::invalidLinkMessage(const FFLocalizations& l) {
    return l.getText(QStringLiteral("challenge_invitation.invalid_link_message"));
}
