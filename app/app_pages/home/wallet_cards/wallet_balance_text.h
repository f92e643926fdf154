#pragma once

#include <QString>
#include <optional>

// The amount on a wallet card, in the wallet's own currency: the balance (initial +
// income - expense + transfers in - transfers out), or for a "credit" wallet with a
// limit above 0 the credit still available (the limit less what is owed).
QString formatWalletBalance(std::optional<double> creditLimit, std::optional<bool> currencyAfter, const QString& symbol,
                            std::optional<bool> dotSeparator, std::optional<bool> shortForm, const QString& type,
                            double initialBalance, double totalExpense, double totalIncome, double totalTransferIn,
                            double totalTransferOut);
