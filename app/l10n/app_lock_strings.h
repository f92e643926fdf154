#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts of the app lock (its switch, the lock screen and the password prompt), written
// in code. On this desktop the check is the user's login password, and the texts say so.
class AppLockStrings {
public:
    static QString appLock(const FFLocalizations& l = FFLocalizations::of());
    static QString requireUnlock(const FFLocalizations& l = FFLocalizations::of());
    // The switch's hint: "Ask for your login password when you open Dovra"
    static QString switchHint(const FFLocalizations& l = FFLocalizations::of());
    // The prompt's reason when the lock is turned on.
    static QString turnOnReason(const FFLocalizations& l = FFLocalizations::of());
    // Why the lock cannot be turned on: no password check here.
    static QString unavailable(const FFLocalizations& l = FFLocalizations::of());

    static QString lockedTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString lockedBody(const FFLocalizations& l = FFLocalizations::of());
    // The lock screen without a usable check: the way out is to log out.
    static QString lockedUnavailable(const FFLocalizations& l = FFLocalizations::of());
    static QString unlock(const FFLocalizations& l = FFLocalizations::of());
    // The prompt's reason at the lock screen: "Unlock Dovra"
    static QString unlockReason(const FFLocalizations& l = FFLocalizations::of());

    static QString promptTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString passwordHint(const FFLocalizations& l = FFLocalizations::of());
    static QString wrongPassword(const FFLocalizations& l = FFLocalizations::of());
};
