#include "app_pages/home/overview_section/overview_rows.h"

#include "services/currency/main_currency_service.h"

OverviewRows overviewRows(const QList<InputViewRow>& rows) {
    const MainCurrencyService& currency = MainCurrencyService::instance();
    OverviewRows result;
    result.rows.reserve(rows.size());
    if (!rows.isEmpty()) result.firstRowSymbol = rows.first().walletCurrencySymbol();
    for (const InputViewRow& row : rows) {
        OverviewRow r;
        r.categoryType = row.categoryType().value_or(QString());
        r.categoryTitle = row.categoryTitle();
        const std::optional<QString> code = row.walletCurrencyCode();
        const TotalsAmount totals = currency.totalsAmount(row.amount(), code);
        if (totals.unconverted) {
            const QString name = code.value_or(QString()).toUpper();
            if (!name.isEmpty() && !result.currenciesWithoutRate.contains(name)) result.currenciesWithoutRate.append(name);
        } else {
            r.amount = totals.amount;
        }
        r.iconUrl = row.iconImageUrl();
        r.categoryId = row.categoryId();
        r.sourceWalletId = row.sourceWalletId();
        r.destinationWalletId = row.destinationWalletId();
        r.date = row.date().value_or(QDateTime()).toLocalTime();
        result.rows.append(std::move(r));
    }
    return result;
}

bool OverviewRows::hasType(const QString& type) const {
    for (const OverviewRow& r : rows) {
        if (r.categoryType == type) return true;
    }
    return false;
}

QList<CategorySumEntry> OverviewRows::categoryEntries(const QString& type) const {
    QList<CategorySumEntry> entries;
    for (const OverviewRow& r : rows) {
        if (r.categoryType != type || !r.amount) continue;
        entries.append({r.categoryTitle, r.categoryType, r.amount, r.iconUrl, r.categoryId});
    }
    return entries;
}

QList<DatedAmount> OverviewRows::datedAmounts(const QString& type) const {
    QList<DatedAmount> entries;
    for (const OverviewRow& r : rows) {
        if (r.categoryType == type && r.amount) entries.append({r.date, r.amount});
    }
    return entries;
}

double OverviewRows::totalOf(const QString& type) const {
    double total = 0;
    for (const OverviewRow& r : rows) {
        if (r.categoryType == type) total += r.amount.value_or(0);
    }
    return total;
}
