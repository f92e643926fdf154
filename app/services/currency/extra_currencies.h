#pragma once

#include "services/currency/currency_entry.h"

// The currencies the platform catalogue lacks, and the successors of its two legacy
// codes, merged into the list users pick from.

// A new list: the base list with its legacy entries replaced by their successors and
// every missing extra inserted after its anchor (at the end when the anchor is absent).
CurrencyList withMissingCurrencies(const CurrencyList& base);

// The code under which the list holds a stored code: upper case, a legacy code
// replaced by its successor ("vef" -> "VES").
QString canonicalCurrencyCode(const QString& code);

// The platform catalogue completed by the extras: the full list users pick from.
CurrencyList allCurrencies();
