#pragma once

#include <QString>
#include <optional>

// The two amounts of a transfer between wallets of different currencies: what the
// received field shows, the rate line under it, and the sent amount computed back
// from a typed received amount. Built afresh from the sheet's fields at every use.
struct TransferAmounts {
    QString sourceCode;       // S, the paying wallet's currency ("" when unknown)
    QString destinationCode;  // D
    double sent = 0;          // the Amount field's number
    QString receivedText;     // what the user typed into the received field
    bool receivedEdited = false;
    bool amountEdited = false;
    std::optional<double> marketRate;  // units of D for one unit of S

    // The received field's text: the typed text, else the sent amount at the market
    // rate rounded for D, else "".
    QString receivedValue() const;
    // Typed received over sent, when both are above 0.
    std::optional<double> userRate() const;
    bool hasOwnRate() const { return receivedEdited && amountEdited; }
    // The rate line under the received field; "" for no line.
    QString rateLine() const;
    bool showUseMarketRate() const { return hasOwnRate() && marketRate.has_value(); }
    // While the sent amount was never typed: the sent text for a typed received text
    // (none: leave the sent amount alone).
    std::optional<QString> sentTextFor(const QString& typedReceived) const;
};

// "1 USD = 1.5 EUR"; a rate below 1 reads from the other side ("1 EUR = 1.25 USD").
QString transferRateText(double rate, const QString& from, const QString& to);
// A plain number text: no grouping, no trailing zeros, no exponent ("375", "2.01").
QString plainAmountText(double value);
