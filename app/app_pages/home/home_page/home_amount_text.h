#pragma once

#include <QString>

// An amount as the home cards show it: formatAmount with the user's amount format
// (short form, dot separator, currency after; each off when unset) and the symbol
// ("" gives the bare number).
QString homeAmountText(double amount, const QString& symbol);
