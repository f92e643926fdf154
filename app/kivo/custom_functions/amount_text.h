#pragma once

#include <QString>
#include <optional>

// Every amount the app shows goes through formatAmount with the user's three
// amount-format choices. An absent amount counts as 0, an absent symbol is "$".
//  - shortForm: a compact K, M, B or T form, without grouping ("$1.23K"). Every
//    amount below one million, negative ones included, takes the K form.
//  - dotSeparator: thousands grouped with "." instead of ",", and the decimals after
//    a "," ("1.234.567,89"). The compact form ignores it.
//  - currencyAfter: the symbol after the number ("100$").
// At most two decimals, rounded half away from zero on the exact stored value, with
// trailing zeros dropped; the minus sign stays next to the digits ("$-1,234.5").
QString formatAmount(std::optional<double> amount, bool shortForm = false,
                     const std::optional<QString>& symbol = std::nullopt, bool dotSeparator = false,
                     bool currencyAfter = false);

// Reads the text an amount field writes: digits with "," grouping and one "." point.
// Minus signs are dropped, so the result is never negative; anything else, and an
// absent text, gives 0. The result is always finite.
double parseFormattedAmount(const std::optional<QString>& text);
