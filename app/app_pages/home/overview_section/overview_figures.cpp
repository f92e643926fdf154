/*
 * Adds up the period's rows into income, expense and transfer sums, then converts the selected
 * wallets' initial balances and combines the two into the net change. The rows' amounts are used
 * as they stand, so convertToTotals must have run on them first; the initial balances are
 * converted here, with the same walletsCombined choice.
 */
#include "app_pages/home/overview_section/overview_figures.h"

#include "services/currency/main_currency_service.h"

OverviewFigures overviewFigures(const OverviewRows& rows, const QList<WalletViewWithMembersRow>& wallets,
                                const QList<qint64>& selectedWalletIds, bool allTime, bool walletsCombined) {
    OverviewFigures f;
    for (const OverviewRow& r : rows.rows) {
        if (!r.amount) continue;
        const double v = *r.amount;
        if (r.kind == OverviewRow::Kind::Income) f.income += v;
        if (r.kind == OverviewRow::Kind::Expense) f.expense += v;
        // A transfer of 50 between two selected wallets adds 50 to both sums and nets to 0; one
        // sent to an unselected wallet adds 50 to transferOut alone.
        if (r.destinationWalletId && selectedWalletIds.contains(*r.destinationWalletId)) f.transferIn += v;
        if (r.sourceWalletId && selectedWalletIds.contains(*r.sourceWalletId)) f.transferOut += v;
    }
    const MainCurrencyService& currency = MainCurrencyService::instance();
    for (const WalletViewWithMembersRow& w : wallets) {
        if (!selectedWalletIds.contains(w.id().value_or(0))) continue;
        const std::optional<QString> code = w.currencyCode();
        const TotalsAmount balance = currency.totalsAmount(w.initialBalance(), code, walletsCombined);
        if (balance.unconverted) {
            const QString name = code.value_or(QString()).toUpper();
            if (!name.isEmpty() && !f.currenciesWithoutRate.contains(name)) f.currenciesWithoutRate.append(name);
            continue;
        }
        f.openingBalance += balance.amount.value_or(0);
    }
    // With an opening balance of 100, income of 30, expense of 20 and no transfers, all time gives
    // 110 and a shorter period gives 10.
    f.netChange = (allTime ? f.openingBalance : 0) + f.income - f.expense + f.transferIn - f.transferOut;
    return f;
}
