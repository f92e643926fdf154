#pragma once

#include <QString>
#include <optional>

#include "component/currency/currency_conversion_line/rate_source.h"

// What a form shows under an amount entered in another currency than its wallet's.
struct ConversionLineInput {
    double amount = 0;  // as entered
    QString entryCode;
    QString walletCode;
    QString walletSymbol;
    std::optional<double> rate;  // entry currency -> wallet currency
    RateSource source = RateSource::market;
};

// The conversion line's texts: the converted amount and the rate it used, read in the
// direction in which the rate is at least one. ConversionLine.qml shows them beside
// the "Change rate" link.
class ConversionLine {
public:
    explicit ConversionLine(ConversionLineInput input) : input_(std::move(input)) {}

    // "≈ €95", in the app's amount format; empty without a rate.
    QString convertedText() const;
    // "Market rate: 1 EUR = 1.0526 USD", or the no-rate message.
    QString description() const;

private:
    ConversionLineInput input_;
};
