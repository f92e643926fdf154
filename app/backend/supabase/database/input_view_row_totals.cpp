/*
 * Hands the row's amount and its wallet's currency code to the main currency service and returns
 * that result unchanged, none included.
 */
#include "backend/supabase/database/tables/input_view.h"

#include "services/currency/main_currency_service.h"

std::optional<double> InputViewRow::amountForTotals() const {
    return MainCurrencyService::instance().toTotals(amount(), walletCurrencyCode());
}
