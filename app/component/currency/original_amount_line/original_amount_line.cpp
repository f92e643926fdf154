/*
 * Decides whether a transaction row shows its original amount and formats that line. The static
 * functions hold the rules; the QVariant versions only translate absent values and delegate, so
 * C++ and QML callers get the same answers.
 */
#include "component/currency/original_amount_line/original_amount_line.h"

#include "app_state.h"
#include "kivo/custom_functions/amount_text.h"

namespace {

bool isAbsent(const QVariant& value) { return !value.isValid() || value.isNull(); }

std::optional<double> optionalNumber(const QVariant& value) {
    bool ok = false;
    const double number = value.toDouble(&ok);
    // Absence is tested besides the conversion flag, so a null cannot pass as the number 0.
    if (isAbsent(value) || !ok) return std::nullopt;
    return number;
}

std::optional<QString> optionalText(const QVariant& value) {
    if (isAbsent(value)) return std::nullopt;
    return value.toString();
}

}  // namespace

bool OriginalAmountLine::shows(std::optional<double> originalAmount, const std::optional<QString>& originalCurrency,
                               const std::optional<QString>& walletCurrency) {
    if (!originalAmount || !originalCurrency || originalCurrency->isEmpty()) return false;
    // "usd" and "USD" count as the same currency, while a missing wallet currency differs from
    // every non-empty code, so the line is shown.
    return originalCurrency->toUpper() != walletCurrency.value_or(QString()).toUpper();
}

QString OriginalAmountLine::text(double originalAmount, const QString& originalCurrency) {
    const bool dotSeparator = FFAppState::instance().amountFormat().dotSeparator();
    // The code takes the symbol's place, with a leading space, and the last argument puts it after
    // the number: 10.5 and "eur" give "10.5 EUR".
    return formatAmount(originalAmount, false, QLatin1Char(' ') + originalCurrency.toUpper(), dotSeparator, true);
}

bool OriginalAmountLine::showsFor(const QVariant& originalAmount, const QVariant& originalCurrency,
                                  const QVariant& walletCurrency) const {
    return shows(optionalNumber(originalAmount), optionalText(originalCurrency), optionalText(walletCurrency));
}

QString OriginalAmountLine::textFor(const QVariant& originalAmount, const QVariant& originalCurrency) const {
    const std::optional<double> amount = optionalNumber(originalAmount);
    // Only the amount is checked here; whether the line belongs under the row at all is for
    // showsFor to say.
    if (!amount) return {};
    return text(*amount, originalCurrency.toString());
}
