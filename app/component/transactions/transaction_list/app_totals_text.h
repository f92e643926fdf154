#pragma once

#include <QString>

// The symbol of totals with the app's currency as the fallback ("$" when it has none).
QString appTotalsSymbol();
// An amount of the totals in the app's amount format, with appTotalsSymbol.
QString formatAppTotal(double value);
