#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts written in code for the e-mail capture step of the first-run flow, each in the
// ten languages; the texts it shares with the wallet's address sheet are WalletEmailStrings'.
class OnboardingEmailStrings {
public:
    // The speech bubble beside the assistant.
    static QString bubble(const FFLocalizations& l = FFLocalizations::of());
    // Step 2's title.
    static QString step2Title(const FFLocalizations& l = FFLocalizations::of());
    // Step 3's text.
    static QString step3Text(const FFLocalizations& l = FFLocalizations::of());
    // The demo's button, which opens the prepared test mail.
    static QString tryNow(const FFLocalizations& l = FFLocalizations::of());
    // While the demo waits for the test mail.
    static QString waiting(const FFLocalizations& l = FFLocalizations::of());
    // The test mail was logged, with nothing to sum up.
    static QString loggedNoSummary(const FFLocalizations& l = FFLocalizations::of());
    // Before the summary of what the test mail logged.
    static QString loggedPrefix(const FFLocalizations& l = FFLocalizations::of());
    // Nothing on the device opens a new mail.
    static QString noMailApp(const FFLocalizations& l = FFLocalizations::of());
    // The auto-forwarding tip under the demo.
    static QString tip(const FFLocalizations& l = FFLocalizations::of());
    // The prepared test mail's subject.
    static QString testSubject(const FFLocalizations& l = FFLocalizations::of());
    // The prepared test mail's body: an entry in an amount that suits the language's currency.
    static QString testBody(const FFLocalizations& l = FFLocalizations::of());
};
