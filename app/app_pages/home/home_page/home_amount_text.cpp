/*
 * Reads the amount format from the app state at each call, so the next redraw follows a changed
 * setting.
 */
#include "app_pages/home/home_page/home_amount_text.h"

#include "app_state.h"
#include "kivo/custom_functions/amount_text.h"

QString homeAmountText(double amount, const QString& symbol) {
    const AmountFormatStruct& f = FFAppState::instance().amountFormat();
    return formatAmount(amount, f.shortForm(), symbol, f.dotSeparator(), f.currencyAfter());
}
