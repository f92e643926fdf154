#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

#include "component/transactions/transaction_list/transaction_list_rows.h"

// An amount as the totals add it (a row's amountForTotals): converted into the main
// currency while combined totals are shown (several wallets at once), else unchanged.
std::optional<double> totalsAmountOf(std::optional<double> amount, const QString& walletCurrencyCode);
// Whether totalsAmountOf changes amounts at the moment (combined totals in the main
// currency); while it doesn't, a list need not read its rows' currencies.
bool totalsAreConverted();
// The upper-case code totals are converted into at the moment; none while they aren't.
std::optional<QString> totalsCurrencyNow();
// The symbol the totals carry: the main currency's while combined totals are shown.
QString totalsSymbolFor(const std::optional<QString>& symbol);

// The period figures of a list. Expense and income go by the category's type; money
// in and out by whether a leg enters or leaves one of the selected wallets, so a
// transfer between two selected wallets adds nothing to the net.
struct PeriodTotals {
    double expense = 0;
    double income = 0;
    double moneyIn = 0;
    double moneyOut = 0;
    // The details card sums by the row's own type instead of its category's.
    double typedExpense = 0;
    double typedIncome = 0;
    // Some amounts were added in their own currency: combined totals without their rate.
    bool incomplete = false;

    double net() const { return income - expense + moneyIn - moneyOut; }
    double transfer() const { return moneyIn - moneyOut; }
};
PeriodTotals periodTotals(const TransactionListRows& entries, const QList<qint64>& selectedWalletIds);

// What the spending-details card is handed: the figures and the first row's wallet
// currency ("$" without rows). The initial balance is shown (and counted in the total)
// only when given.
QVariantMap spendingDetailsFigures(double expense, double income, double transfer,
                                   std::optional<double> initialBalance, const std::optional<QString>& rowSymbol,
                                   const QString& rowCurrencyCode);

// Each calendar day's net (income − expense + legs into − legs out of the row's own
// wallet), summed by the same day the list groups its rows under.
QHash<QDate, double> dayNetTotals(const TransactionListRows& entries);

// The positions of the rows that open a new day: the first row, and every row whose
// calendar day differs from the row before it.
QList<bool> dayHeaderFlags(const TransactionListRows& entries);

// Both, from one pass over the rows (a long list costs its reading from memory).
struct DayGroups {
    QList<bool> headers;
    QHash<QDate, double> totals;
};
DayGroups dayGroupsOf(const TransactionListRows& entries);
