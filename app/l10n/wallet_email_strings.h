#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts written in code for the sheet with a wallet's forwarding e-mail address, each
// in the ten languages.
class WalletEmailStrings {
public:
    // The e-mail capture sheet's title.
    static QString title(const FFLocalizations& l = FFLocalizations::of());
    // Step 1's title.
    static QString step1Title(const FFLocalizations& l = FFLocalizations::of());
    // Step 1's text.
    static QString step1Text(const FFLocalizations& l = FFLocalizations::of());
    // Step 2's title.
    static QString step2Title(const FFLocalizations& l = FFLocalizations::of());
    // Step 2's text.
    static QString step2Text(const FFLocalizations& l = FFLocalizations::of());
    // Step 3's title.
    static QString step3Title(const FFLocalizations& l = FFLocalizations::of());
    // Step 3's text.
    static QString step3Text(const FFLocalizations& l = FFLocalizations::of());
    // The label above the wallet's address.
    static QString addressLabel(const FFLocalizations& l = FFLocalizations::of());
    // The auto-forward tip; it ends with a space where the link may follow.
    static QString tip(const FFLocalizations& l = FFLocalizations::of());
    // The link to the system settings when notifications are off.
    static QString allowNotifications(const FFLocalizations& l = FFLocalizations::of());
    // While the address is being made.
    static QString preparing(const FFLocalizations& l = FFLocalizations::of());
    // When the address could not be had; a tap asks again.
    static QString loadFailed(const FFLocalizations& l = FFLocalizations::of());
    // The address went to the clipboard.
    static QString addressCopied(const FFLocalizations& l = FFLocalizations::of());
};
