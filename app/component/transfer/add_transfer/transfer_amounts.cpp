/*
 * Works out what the sheet shows for a transfer between two currencies, from the fields held in
 * one TransferAmounts. Text the user typed wins over the market rate, and the two edited flags
 * decide which side may still be computed. Amounts are rounded for the currency they are shown in,
 * then written as plain text.
 */
#include "component/transfer/add_transfer/transfer_amounts.h"

#include <QLocale>

#include "component/currency/currency_conversion_line/rate_figures.h"
#include "kivo/custom_functions/amount_text.h"
#include "l10n/currency_strings.h"
#include "l10n/transfer_strings.h"
#include "services/currency/exchange_rate_service.h"

QString plainAmountText(double value) { return QString::number(value, 'f', QLocale::FloatingPointShortest); }

QString transferRateText(double rate, const QString& from, const QString& to) {
    // Both branches expect a rate above 0, which rateLine checks before calling; a 0 would reach
    // the division below.
    if (rate >= 1) return QStringLiteral("1 %1 = %2 %3").arg(from, formatRateFigure(rate), to);
    return QStringLiteral("1 %1 = %2 %3").arg(to, formatRateFigure(1.0 / rate), from);
}

QString TransferAmounts::receivedValue() const {
    if (receivedEdited) return receivedText;
    if (!marketRate || !(sent > 0)) return {};
    return plainAmountText(ExchangeRateService::roundFor(destinationCode, sent * *marketRate));
}

std::optional<double> TransferAmounts::userRate() const {
    const double received = parseFormattedAmount(receivedText);
    if (!(received > 0) || !(sent > 0)) return std::nullopt;
    return received / sent;
}

QString TransferAmounts::rateLine() const {
    const std::optional<double> own = userRate();
    // Both fields may be edited while one holds no positive number; the line then falls back to
    // the market rate.
    if (hasOwnRate() && own)
        return CurrencyStrings::yourRate() + QStringLiteral(": ") + transferRateText(*own, sourceCode, destinationCode);
    if (marketRate && *marketRate > 0)
        return CurrencyStrings::marketRate() + QStringLiteral(": ") +
               transferRateText(*marketRate, sourceCode, destinationCode);
    if (receivedEdited) return {};
    return TransferStrings::noRateEnterReceived();
}

std::optional<QString> TransferAmounts::sentTextFor(const QString& typedReceived) const {
    // No value leaves the sent field alone, while the empty string below clears it. At a market
    // rate of 1.25, typing 50 gives 40.
    if (amountEdited || !marketRate || !(*marketRate > 0)) return std::nullopt;
    const double received = parseFormattedAmount(typedReceived);
    if (!(received > 0)) return QString();
    return plainAmountText(ExchangeRateService::roundFor(sourceCode, received / *marketRate));
}
