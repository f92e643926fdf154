/*
 * Hands the row's amount and its wallet's currency code to the main currency service, which
 * decides on conversion.
 */
#include "services/currency/input_view_totals.h"

#include "services/currency/main_currency_service.h"

std::optional<double> amountForTotals(const InputViewRow& row, bool walletsCombined) {
    return MainCurrencyService::instance().toTotals(row.amount(), row.walletCurrencyCode(), walletsCombined);
}
