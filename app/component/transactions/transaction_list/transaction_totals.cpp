/*
 * Adds up the figures shown around a transaction list: the totals of a period, each day's net, and
 * which rows start a day. Both sums read the amount and flags prepared for each row in
 * TransactionListFigures, so they convert nothing themselves. The currency questions go to
 * MainCurrencyService together with whether several wallets are viewed at this moment, so their
 * answers can change when the view does.
 */
#include "component/transactions/transaction_list/transaction_totals.h"

#include "app_state.h"
#include "component/transactions/transaction_list/transaction_list_entry.h"
#include "component/transactions/transaction_list/transaction_list_rows.h"
#include "services/currency/main_currency_service.h"

namespace {

bool walletsViewedNow() { return FFAppState::instance().walletsViewedTogether(); }

}  // namespace

std::optional<double> totalsAmountOf(std::optional<double> amount, const QString& walletCurrencyCode) {
    return MainCurrencyService::instance().toTotals(amount, walletCurrencyCode, walletsViewedNow());
}

bool totalsAreConverted() { return totalsCurrencyNow().has_value(); }

std::optional<QString> totalsCurrencyNow() { return MainCurrencyService::instance().totalsCurrency(walletsViewedNow()); }

QString totalsSymbolFor(const std::optional<QString>& symbol) { return MainCurrencyService::instance().totalsSymbol(symbol, walletsViewedNow());
}

// The flags are tested independently, so one row can add to several figures. A category expense of
// 30 and a transfer of 50 out of a selected wallet to one that is not selected give expense 30 and
// moneyOut 50, hence a net of -80.
PeriodTotals periodTotals(const TransactionListRows& entries, const QList<qint64>& selectedWalletIds) {
    using F = TransactionListFigures;
    PeriodTotals t;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const F& f = entries.figuresAt(i);
        // Skipped before the next flags are read: a row without an amount cannot mark the totals
        // incomplete.
        if (!f.has(F::HasAmount)) continue;
        const double v = f.amountForTotals;
        t.incomplete = t.incomplete || f.has(F::UnconvertedInTotals);
        if (f.has(F::CategoryExpense)) t.expense += v;
        if (f.has(F::CategoryIncome)) t.income += v;
        if (f.has(F::TypedExpense)) t.typedExpense += v;
        if (f.has(F::TypedIncome)) t.typedIncome += v;
        if (f.has(F::HasDestinationWallet) && selectedWalletIds.contains(f.destinationWalletId)) t.moneyIn += v;
        if (f.has(F::HasSourceWallet) && selectedWalletIds.contains(f.sourceWalletId)) t.moneyOut += v;
    }
    return t;
}

DayGroups dayGroupsOf(const TransactionListRows& entries) {
    using F = TransactionListFigures;
    DayGroups groups;
    groups.headers.reserve(entries.size());
    // Rows come in runs of one day: a day is looked up once per run.
    double* total = nullptr;
    QDate previousDay;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const F& f = entries.figuresAt(i);
        const bool opensDay = i == 0 || f.day != previousDay;
        previousDay = f.day;
        groups.headers.append(opensDay);
        // operator[] creates a missing day at 0, so a day whose rows have no amounts still gets an
        // entry, and a day met again in a later run goes on from its earlier sum. The pointer
        // stays valid because the hash is only inserted into here, where the pointer is replaced
        // as well.
        if (opensDay || !total) total = &groups.totals[f.day];
        if (!f.has(F::HasAmount)) continue;
        const double v = f.amountForTotals;
        if (f.has(F::CategoryIncome)) *total += v;
        if (f.has(F::CategoryExpense)) *total -= v;
        if (f.has(F::IncomingLeg)) *total += v;
        if (f.has(F::OutgoingLeg)) *total -= v;
    }
    return groups;
}

QHash<QDate, double> dayNetTotals(const TransactionListRows& entries) { return dayGroupsOf(entries).totals; }

QList<bool> dayHeaderFlags(const TransactionListRows& entries) { return dayGroupsOf(entries).headers; }

QVariantMap spendingDetailsFigures(double expense, double income, double transfer,
                                   std::optional<double> initialBalance, const std::optional<QString>& rowSymbol,
                                   const QString& rowCurrencyCode) {
    // A missing initial balance is handed over as 0; showInitialBalance is what tells it from a
    // real balance of 0.
    return {{QStringLiteral("expense"), expense},
            {QStringLiteral("income"), income},
            {QStringLiteral("transfer"), transfer},
            {QStringLiteral("initialBalance"), initialBalance.value_or(0)},
            {QStringLiteral("showInitialBalance"), initialBalance.has_value()},
            {QStringLiteral("currencyCode"), rowCurrencyCode},
            {QStringLiteral("currencySymbol"), rowSymbol.value_or(QStringLiteral("$"))}};
}
