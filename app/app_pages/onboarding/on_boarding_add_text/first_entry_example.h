#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// The example sentence the first-entry step suggests: a meal and an amount that suits
// the currency, so it reads naturally wherever the user lives.
namespace FirstEntryExample {

// The amount text for the currency code; "20" for a code without one of its own.
QString amount(const QString& currencyCode);
// The language's words followed by the amount ("dinner 200k" for VND in English).
QString entry(const QString& currencyCode, const FFLocalizations& l = FFLocalizations::of());

}  // namespace FirstEntryExample
