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

PeriodTotals periodTotals(const TransactionListRows& entries, const QList<qint64>& selectedWalletIds) {
    PeriodTotals t;
    for (const TransactionListEntry& e : entries) {
        if (!e.amountForTotals) continue;
        const double v = *e.amountForTotals;
        t.incomplete = t.incomplete || e.unconvertedInTotals;
        if (e.categoryType == u"Expense") t.expense += v;
        if (e.categoryType == u"Income") t.income += v;
        if (e.type == u"Expense") t.typedExpense += v;
        if (e.type == u"Income") t.typedIncome += v;
        if (e.destinationWalletId && selectedWalletIds.contains(*e.destinationWalletId)) t.moneyIn += v;
        if (e.sourceWalletId && selectedWalletIds.contains(*e.sourceWalletId)) t.moneyOut += v;
    }
    return t;
}

DayGroups dayGroupsOf(const TransactionListRows& entries) {
    DayGroups groups;
    groups.headers.reserve(entries.size());
    // Rows come in runs of one day: a day is looked up once per run.
    double* total = nullptr;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const TransactionListEntry& e = entries[i];
        const bool opensDay = i == 0 || e.day != entries[i - 1].day;
        groups.headers.append(opensDay);
        if (opensDay || !total) total = &groups.totals[e.day];
        if (!e.amountForTotals) continue;
        const double v = *e.amountForTotals;
        if (e.categoryType == u"Income") *total += v;
        if (e.categoryType == u"Expense") *total -= v;
        if (e.isIncomingLeg()) *total += v;
        if (e.isOutgoingLeg()) *total -= v;
    }
    return groups;
}

QHash<QDate, double> dayNetTotals(const TransactionListRows& entries) { return dayGroupsOf(entries).totals; }

QList<bool> dayHeaderFlags(const TransactionListRows& entries) { return dayGroupsOf(entries).headers; }

QVariantMap spendingDetailsFigures(double expense, double income, double transfer,
                                   std::optional<double> initialBalance, const std::optional<QString>& rowSymbol,
                                   const QString& rowCurrencyCode) {
    return {{QStringLiteral("expense"), expense},
            {QStringLiteral("income"), income},
            {QStringLiteral("transfer"), transfer},
            {QStringLiteral("initialBalance"), initialBalance.value_or(0)},
            {QStringLiteral("showInitialBalance"), initialBalance.has_value()},
            {QStringLiteral("currencyCode"), rowCurrencyCode},
            {QStringLiteral("currencySymbol"), rowSymbol.value_or(QStringLiteral("$"))}};
}
