#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

// The current wallet's currency code, upper-case, "USD" when it has none.
QString recurringWalletCurrency();

// The amount columns of a recurring definition for an amount typed in `entryCurrency`
// (none: the wallet's own). In the wallet's currency: "amount" only, or with
// `clearOriginal` also "original_amount" and "original_currency" as null, so that an
// update clears them. In another currency: "amount" converted at today's rate and
// rounded for the wallet's currency, with the typed amount and its currency. None when
// that currency has no rate to the wallet's: there is nothing right to write.
std::optional<QJsonObject> recurringAmountFields(const std::optional<QString>& entryCurrency, double amount,
                                                 bool clearOriginal = false);
