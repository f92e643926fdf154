/*
 * Works out the amount for a wallet card and formats it, with unset format options counting as
 * false.
 */
#include "app_pages/home/wallet_cards/wallet_balance_text.h"

#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/number_helpers.h"

QString formatWalletBalance(std::optional<double> creditLimit, std::optional<bool> currencyAfter, const QString& symbol,
                            std::optional<bool> dotSeparator, std::optional<bool> shortForm, const QString& type,
                            double initialBalance, double totalExpense, double totalIncome, double totalTransferIn,
                            double totalTransferOut) {
    // An initial 100 with income 50, expense 30, 20 transferred in and 10 out gives 130.
    double amount = initialBalance + totalIncome - totalExpense + totalTransferIn - totalTransferOut;
    // A "credit" wallet whose limit is null, 0 or negative keeps the plain balance, as there is no
    // limit to measure available credit against.
    if (type == QLatin1String("credit") && creditLimit && *creditLimit > 0) {
        amount = calculateAvailableCredit(*creditLimit, initialBalance, totalExpense, totalIncome, totalTransferIn,
                                          totalTransferOut);
    }
    return formatAmount(amount, shortForm.value_or(false), symbol, dotSeparator.value_or(false),
                        currencyAfter.value_or(false));
}
