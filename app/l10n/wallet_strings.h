#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts written in code for the wallet pickers and the shared wallets (members,
// invite links, the invitation page), each in the ten languages.
class WalletStrings {
public:
    static QString authenticationFailed(const FFLocalizations& l = FFLocalizations::of());
    // This device has no check of its holder.
    static QString authenticationUnavailable(const FFLocalizations& l = FFLocalizations::of());
    static QString currencyMismatchTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString currencyMismatchMessage(const FFLocalizations& l = FFLocalizations::of());
    static QString gotIt(const FFLocalizations& l = FFLocalizations::of());

    // The hint above the button that creates an invite link.
    static QString createInviteHint(const FFLocalizations& l = FFLocalizations::of());
    // A member's role: the wallet's owner.
    static QString ownerRole(const FFLocalizations& l = FFLocalizations::of());
    // A member's role: any other member.
    static QString memberRole(const FFLocalizations& l = FFLocalizations::of());
    // The invite link went to the clipboard.
    static QString linkCopied(const FFLocalizations& l = FFLocalizations::of());
    // The share dialog's copy button once it has copied.
    static QString copied(const FFLocalizations& l = FFLocalizations::of());
    // A member or an invite link could not be removed on the backend.
    static QString removeFailed(const FFLocalizations& l = FFLocalizations::of());
    // The invitation page's line after the inviter's name.
    static QString inviterLine(const QString& inviterName, const FFLocalizations& l = FFLocalizations::of());
    // The notice for an invitation that no longer opens.
    static QString invalidLinkTitle(const FFLocalizations& l = FFLocalizations::of());
    // The message of that notice.
    static QString invalidLinkMessage(const FFLocalizations& l = FFLocalizations::of());
    // The button of the invitation page's notices.
    static QString noticeOk(const FFLocalizations& l = FFLocalizations::of());
    // The notice when the user already is a member of the invited wallet.
    static QString alreadyMemberTitle(const FFLocalizations& l = FFLocalizations::of());
    // Its message.
    static QString alreadyMemberMessage(const FFLocalizations& l = FFLocalizations::of());
    // The notice after joining the wallet.
    static QString joinedTitle(const FFLocalizations& l = FFLocalizations::of());
    // Its message around the joined wallet's name.
    static QString joinedMessage(const QString& walletName, const FFLocalizations& l = FFLocalizations::of());
};
