#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts of the account settings page and its dialogs, written in code.
class SettingsStrings {
public:
    struct Around {
        QString before;
        QString after;
    };
    // The amount format dialog's placement hint around its sample: "Show currency after
    // the amount (e.g: " and ")."
    static Around currencyPlacementHint(const FFLocalizations& l = FFLocalizations::of());

    // The account settings page's group titles and rows.
    static QString personalization(const FFLocalizations& l = FFLocalizations::of());
    static QString display(const FFLocalizations& l = FFLocalizations::of());
    static QString preferences(const FFLocalizations& l = FFLocalizations::of());
    static QString mainCurrency(const FFLocalizations& l = FFLocalizations::of());
    static QString notSet(const FFLocalizations& l = FFLocalizations::of());
    static QString manualTransactionMode(const FFLocalizations& l = FFLocalizations::of());
    static QString enableManualEntry(const FFLocalizations& l = FFLocalizations::of());
    static QString manualEntryHint(const FFLocalizations& l = FFLocalizations::of());
    static QString security(const FFLocalizations& l = FFLocalizations::of());
    static QString data(const FFLocalizations& l = FFLocalizations::of());
    static QString account(const FFLocalizations& l = FFLocalizations::of());
};
