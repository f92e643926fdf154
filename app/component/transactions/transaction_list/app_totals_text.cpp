/*
 * Formats totals with the app's own amount format and currency, read anew on each call, so a text
 * made earlier must be formatted again after a settings change.
 */
#include "component/transactions/transaction_list/app_totals_text.h"

#include "app_state.h"
#include "component/transactions/transaction_list/transaction_totals.h"
#include "kivo/custom_functions/amount_text.h"

QString appTotalsSymbol() {
    const QString own = FFAppState::instance().currency().symbol();
    return totalsSymbolFor(own.isEmpty() ? QStringLiteral("$") : own);
}

QString formatAppTotal(double value) {
    const AmountFormatStruct& f = FFAppState::instance().amountFormat();
    return formatAmount(value, f.shortForm(), appTotalsSymbol(), f.dotSeparator(), f.currencyAfter());
}
