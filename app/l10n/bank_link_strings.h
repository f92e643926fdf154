#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts of the bank link page, written in code.
class BankLinkStrings {
public:
    // "Connect your bank": the page's title.
    static QString title(const FFLocalizations& l = FFLocalizations::of());
    // "Close": what the close button says to a screen reader.
    static QString close(const FFLocalizations& l = FFLocalizations::of());
};
