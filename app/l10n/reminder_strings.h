#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts of the daily reminder's question, in the ten languages.
class ReminderStrings {
public:
    // No notification service answers on this device: there is nothing to allow.
    static QString notificationsUnavailable(const FFLocalizations& l = FFLocalizations::of());
};
