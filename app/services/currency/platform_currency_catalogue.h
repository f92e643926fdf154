#pragma once

#include "services/currency/currency_entry.h"

// The device's catalogue of world currencies: 121 entries in a fixed order, with
// English names, symbols and numeric codes from ICU's currency data.
CurrencyList platformCurrencyCatalogue();
