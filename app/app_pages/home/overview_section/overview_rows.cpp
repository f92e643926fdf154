/*
 * Copies the delivered rows into plain structs once, then fills in their totals-currency amounts
 * in a second step that can be repeated without reading the rows again. The queries by type share
 * one matcher. Until convertToTotals has run, categoryEntries and datedAmounts return nothing and
 * totalOf returns 0, while hasType already works because it ignores amounts.
 */
#include "app_pages/home/overview_section/overview_rows.h"

#include "services/currency/main_currency_service.h"

// The comparison is exact and case-sensitive, so "expense" or an empty text becomes Other.
OverviewRow::Kind overviewKindOf(const QString& categoryType) {
    if (categoryType == u"Expense") return OverviewRow::Kind::Expense;
    if (categoryType == u"Income") return OverviewRow::Kind::Income;
    return OverviewRow::Kind::Other;
}

OverviewRows OverviewRows::read(const QList<InputViewRow>& rows) {
    OverviewRows result;
    result.rows.reserve(rows.size());
    if (!rows.isEmpty()) result.firstRowSymbol = rows.first().walletCurrencySymbol();
    for (const InputViewRow& row : rows) {
        OverviewRow r;
        r.categoryType = row.categoryType().value_or(QString());
        r.kind = overviewKindOf(r.categoryType);
        r.categoryTitle = row.categoryTitle();
        r.ownAmount = row.amount();
        r.currencyCode = row.walletCurrencyCode();
        r.iconUrl = row.iconImageUrl();
        r.categoryId = row.categoryId();
        r.sourceWalletId = row.sourceWalletId();
        r.destinationWalletId = row.destinationWalletId();
        // Local time decides the day a row falls on: an instant of 23:30 UTC belongs to the next
        // day at UTC+2.
        r.date = row.date().value_or(QDateTime()).toLocalTime();
        result.rows.append(std::move(r));
    }
    return result;
}

void OverviewRows::convertToTotals(bool walletsCombined) {
    const MainCurrencyService& currency = MainCurrencyService::instance();
    // The same rows are converted again later, so a currency that has gained a rate since must
    // drop out of the list.
    currenciesWithoutRate.clear();
    for (OverviewRow& r : rows) {
        const TotalsAmount totals = currency.totalsAmount(r.ownAmount, r.currencyCode, walletsCombined);
        // Starts from ownAmount, which is never overwritten, so repeated conversions do not build
        // on each other.
        r.amount = totals.unconverted ? std::nullopt : totals.amount;
        if (!totals.unconverted) continue;
        const QString name = r.currencyCode.value_or(QString()).toUpper();
        if (!name.isEmpty() && !currenciesWithoutRate.contains(name)) currenciesWithoutRate.append(name);
    }
}

OverviewRows overviewRows(const QList<InputViewRow>& rows, bool walletsCombined) {
    OverviewRows result = OverviewRows::read(rows);
    result.convertToTotals(walletsCombined);
    return result;
}

namespace {

// Whether the row has the type: by kind for the two kinds, else by text.
struct TypeMatch {
    // Keeps a reference to the text, not a copy, so the string must outlive the matcher; the
    // callers below pass their own parameter, which does.
    explicit TypeMatch(const QString& type) : type(type), kind(overviewKindOf(type)) {}
    bool operator()(const OverviewRow& r) const {
        // All unknown types share the kind Other, so the kind alone would mix them up; for these
        // the text must be equal too.
        return kind == OverviewRow::Kind::Other ? r.kind == kind && r.categoryType == type : r.kind == kind;
    }
    const QString& type;
    OverviewRow::Kind kind;
};

}  // namespace

bool OverviewRows::hasType(const QString& type) const {
    const TypeMatch matches(type);
    for (const OverviewRow& r : rows) {
        // A row without a converted amount still counts here, so this can be true while
        // categoryEntries is empty and totalOf is 0.
        if (matches(r)) return true;
    }
    return false;
}

QList<CategorySumEntry> OverviewRows::categoryEntries(const QString& type) const {
    QList<CategorySumEntry> entries;
    entries.reserve(rows.size());
    const TypeMatch matches(type);
    for (const OverviewRow& r : rows) {
        if (!matches(r) || !r.amount) continue;
        entries.append({r.categoryTitle, r.categoryType, r.amount, r.iconUrl, r.categoryId});
    }
    return entries;
}

QList<DatedAmount> OverviewRows::datedAmounts(const QString& type) const {
    QList<DatedAmount> entries;
    entries.reserve(rows.size());
    const TypeMatch matches(type);
    for (const OverviewRow& r : rows) {
        if (matches(r) && r.amount) entries.append({r.date, r.amount});
    }
    return entries;
}

double OverviewRows::totalOf(const QString& type) const {
    double total = 0;
    const TypeMatch matches(type);
    for (const OverviewRow& r : rows) {
        if (matches(r)) total += r.amount.value_or(0);
    }
    return total;
}
