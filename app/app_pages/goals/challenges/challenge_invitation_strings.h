#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// The challenge invitation page's texts, typed lookups of the catalogue
// (ChallengeInvitationWidget): the inviter line and the notices of joining, of an
// existing membership and of a link that leads nowhere.
class ChallengeInvitationStrings {
public:
    // "Ann has invited you to join their challenge."
    static QString inviterLine(const QString& name, const FFLocalizations& l = FFLocalizations::of());
    static QString joinedTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString joinedMessage(const FFLocalizations& l = FFLocalizations::of());
    static QString alreadyMemberTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString alreadyMemberMessage(const FFLocalizations& l = FFLocalizations::of());
    static QString invalidLinkTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString invalidLinkMessage(const FFLocalizations& l = FFLocalizations::of());
};
