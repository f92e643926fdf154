/*
 * Turns one stored input into two texts, both computed at each call: the amount times the rate,
 * rounded for the wallet currency, and a labelled sentence that states the rate.
 */
#include "component/currency/currency_conversion_line/conversion_line.h"

#include "app_state.h"
#include "component/currency/currency_conversion_line/rate_figures.h"
#include "kivo/custom_functions/amount_text.h"
#include "l10n/currency_strings.h"
#include "services/currency/exchange_rate_service.h"

QString ConversionLine::convertedText() const {
    if (!input_.rate) return {};
    const AmountFormatStruct& format = FFAppState::instance().amountFormat();
    const double converted = ExchangeRateService::roundFor(input_.walletCode, input_.amount * *input_.rate);
    return QStringLiteral("≈ ") +
           formatAmount(converted, false, input_.walletSymbol, format.dotSeparator(), format.currencyAfter());
}

QString ConversionLine::description() const {
    const std::optional<double> rate = input_.rate;
    // A zero or negative rate counts as none, so the inversion below never divides by zero.
    if (!rate || *rate <= 0) return CurrencyStrings::noRateAvailable();
    const QString& from = input_.entryCode;
    const QString& to = input_.walletCode;
    // With EUR entered, a USD wallet and a rate of 0.95, the codes swap and the rate is inverted:
    // "1 USD = 1.0526 EUR".
    const QString sentence = *rate >= 1 ? QStringLiteral("1 %1 = %2 %3").arg(from, formatRateFigure(*rate), to)
                                        : QStringLiteral("1 %1 = %2 %3").arg(to, formatRateFigure(1.0 / *rate), from);
    return rateSourceLabel(input_.source) + QStringLiteral(": ") + sentence;
}
