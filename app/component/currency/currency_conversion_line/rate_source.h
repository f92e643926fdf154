#pragma once

#include <QString>

// Where the rate of a foreign-currency entry comes from: the market rate of the day,
// a rate the user set in this form, or the rate stored with an existing transaction.
enum class RateSource { market, user, saved };

// "RateSource.market", ...
QString rateSourceText(RateSource source);
// The conversion line's label: "Market rate", "Your rate" or "Rate used".
QString rateSourceLabel(RateSource source);
