#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts of the sign-in, sign-up and password pages and of the sign-in service, each in
// the ten languages. The failure texts follow errorPrefix() (see authErrorText).
class AuthStrings {
public:
    static QString passwordsDontMatch(const FFLocalizations& l = FFLocalizations::of());
    static QString emailRequired(const FFLocalizations& l = FFLocalizations::of());
    static QString passwordResetEmailSent(const FFLocalizations& l = FFLocalizations::of());
    static QString passwordUpdated(const FFLocalizations& l = FFLocalizations::of());
    static QString signInIncomplete(const FFLocalizations& l = FFLocalizations::of());
    // What comes before a failure's message ("Error: ").
    static QString errorPrefix(const FFLocalizations& l = FFLocalizations::of());
    static QString emailInUse(const FFLocalizations& l = FFLocalizations::of());
    static QString linkExpired(const FFLocalizations& l = FFLocalizations::of());
    static QString invalidCredentials(const FFLocalizations& l = FFLocalizations::of());
    // The backend's least password length goes in.
    static QString passwordTooShort(int count, const FFLocalizations& l = FFLocalizations::of());
    static QString invalidEmail(const FFLocalizations& l = FFLocalizations::of());
    static QString samePassword(const FFLocalizations& l = FFLocalizations::of());
    static QString tooManyAttempts(const FFLocalizations& l = FFLocalizations::of());
    static QString noConnection(const FFLocalizations& l = FFLocalizations::of());
    static QString somethingWentWrong(const FFLocalizations& l = FFLocalizations::of());
    // The remove-account sheet's outcome.
    static QString accountDeleted(const FFLocalizations& l = FFLocalizations::of());
    static QString accountNotDeleted(const FFLocalizations& l = FFLocalizations::of());
};
