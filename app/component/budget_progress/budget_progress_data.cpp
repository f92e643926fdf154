/*
 * Sums, for each budget, the transactions that fall in its current period and returns one record
 * per budget. The flat link rows are first grouped by budget id, and the categories they name are
 * gathered into one set. The transactions are then indexed once by category and date for that
 * whole set, so each budget reads only the date slice of its own categories. The wallet filter and
 * currency conversion run on that slice before the amounts are added in the caller's order.
 */
#include "component/budget_progress/budget_progress_data.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "backend/supabase/database/supa_serialize.h"
#include "kivo/custom_functions/budget_period.h"

namespace {

// A transaction as the budgets read it, taken out of its row once.
struct IndexedTransaction {
    qint64 dateMs = 0;
    int position = 0;  // in the caller's list, so sums keep its order
    std::optional<qint64> walletId;
    double amount = 0.0;
    QString currencyCode;
};

// The transactions of each category, by date; rows without a date or category never count.
class TransactionIndex {
public:
    // A row is tested for category before its date is parsed, so rows that no budget asks for cost
    // no parsing.
    TransactionIndex(const QList<InputViewRow>& rows, const QSet<qint64>& wantedCategories) {
        QHash<QString, std::optional<qint64>> parsedDates;  // most rows share a few dates
        for (int i = 0; i < rows.size(); ++i) {
            const QJsonObject& data = rows[i].data();
            const QJsonValue category = data.value(QLatin1String("category_id"));
            if (!category.isDouble()) continue;
            const qint64 categoryId = category.toInteger();
            if (!wantedCategories.contains(categoryId)) continue;
            const QJsonValue date = data.value(QLatin1String("date"));
            if (!date.isString()) continue;
            auto cached = parsedDates.find(date.toString());
            if (cached == parsedDates.end()) {
                const auto parsed = supaParseDateTime(date.toString());
                // A date that fails to parse is cached too, as an empty value, so the same bad
                // text is tried only once and its rows are skipped below.
                cached = parsedDates.insert(date.toString(),
                                            parsed ? std::optional(parsed->toMSecsSinceEpoch()) : std::nullopt);
            }
            if (!*cached) continue;
            IndexedTransaction entry;
            entry.dateMs = **cached;
            entry.position = i;
            const QJsonValue wallet = data.value(QLatin1String("wallet_id"));
            // Stays empty when the row has no numeric wallet; such an entry can count only for a
            // budget that names no wallet.
            if (wallet.isDouble()) entry.walletId = wallet.toInteger();
            entry.amount = data.value(QLatin1String("amount")).toDouble(0.0);
            entry.currencyCode = data.value(QLatin1String("wallet_currency_code")).toString();
            byCategory_[categoryId].append(entry);
        }
        // forEachIn searches each list by halving and stops at the first later date, so both steps
        // depend on this ascending order.
        for (auto& list : byCategory_) {
            std::sort(list.begin(), list.end(),
                      [](const IndexedTransaction& a, const IndexedTransaction& b) { return a.dateMs < b.dateMs; });
        }
    }

    // The transactions of the category dated from `fromMs` through `toMs`.
    template <class Visit>
    void forEachIn(qint64 categoryId, qint64 fromMs, qint64 toMs, Visit&& visit) const {
        const auto found = byCategory_.constFind(categoryId);
        if (found == byCategory_.constEnd()) return;
        const auto& list = *found;
        // Finds the first entry not before `fromMs`; the loop then runs while the date is not
        // after `toMs`, so both ends count. With dates 10, 20, 20, 30 and a range of 20 to 20, it
        // starts at the first 20, visits both and stops at 30.
        auto it = std::lower_bound(list.begin(), list.end(), fromMs,
                                   [](const IndexedTransaction& t, qint64 ms) { return t.dateMs < ms; });
        for (; it != list.end() && it->dateMs <= toMs; ++it) visit(*it);
    }

private:
    QHash<qint64, QList<IndexedTransaction>> byCategory_;
};

// Holds pointers into the caller's row list, so a group is usable only while that list lives
// unchanged.
struct BudgetGroup {
    QList<const BudgetCategoryLinksFlatViewRow*> rows;
};

// The budget's wallets and categories, each once, in first-seen order.
struct BudgetLinks {
    QList<CategoryDataStruct> categories;  // one per distinct title
    QList<qint64> categoryIds;
    QList<qint64> walletIds;
    QStringList walletNames;
};

// Titles and ids are told apart separately. If ids 4 and 9 are both titled Food, the categories
// hold one entry with id 4, while the id list holds 4 and 9, so transactions of both still count.
// Rows without a title share one entry with an empty title.
BudgetLinks linksOf(const BudgetGroup& group) {
    BudgetLinks links;
    QSet<QString> titles;
    for (const auto* row : group.rows) {
        const QString title = row->categoryTitle().value_or(QString());
        const auto categoryId = row->categoryId();
        if (!titles.contains(title)) {
            titles.insert(title);
            CategoryDataStruct category;
            category.id = categoryId;
            category.title = title;
            category.type = row->categoryType();
            category.iconImageUrl = row->categoryIconUrl();
            links.categories.append(category);
        }
        // Two wallets and three categories give six rows, so each category id comes up twice. Kept
        // twice, it would have its transactions visited and added twice.
        if (categoryId && !links.categoryIds.contains(*categoryId)) links.categoryIds.append(*categoryId);
        if (const auto walletId = row->walletId(); walletId && !links.walletIds.contains(*walletId)) {
            links.walletIds.append(*walletId);
        }
        if (const auto name = row->walletName(); name && !links.walletNames.contains(*name)) {
            links.walletNames.append(*name);
        }
    }
    return links;
}

}  // namespace

// The conversion is called during this call only, and only for a transaction whose currency
// differs from the budget's.
std::optional<QList<BudgetMultiCatInputStruct>> getBudgetMultiCatInputData(
    const std::optional<QList<BudgetCategoryLinksFlatViewRow>>& budgetRows,
    const std::optional<QList<InputViewRow>>& transactions, const QDateTime& now,
    const BudgetAmountConversion& convert) {
    if (!budgetRows || budgetRows->isEmpty()) return std::nullopt;

    QList<qint64> order;
    QHash<qint64, BudgetGroup> groups;
    QSet<qint64> allCategories;
    for (const auto& row : *budgetRows) {
        // Rows without a budget id fall together under 0. The hash has no order of its own, so
        // `order` notes each id when it is first seen.
        const qint64 id = row.budgetId().value_or(0);
        if (!groups.contains(id)) order.append(id);
        groups[id].rows.append(&row);
        if (const auto category = row.categoryId()) allCategories.insert(*category);
    }
    // Missing transactions are read as an empty list: the budgets still get their records, each
    // with a sum of 0.
    const TransactionIndex index(transactions.value_or(QList<InputViewRow>()), allCategories);

    QList<BudgetMultiCatInputStruct> records;
    for (const qint64 id : order) {
        const BudgetGroup& group = groups[id];
        // A group is created together with its first row, so there is one to take. The values that
        // belong to the budget itself are read from this row alone.
        const BudgetCategoryLinksFlatViewRow& first = *group.rows.first();
        const BudgetLinks links = linksOf(group);
        const auto storedStart = first.budgetStartDate();
        const QString currency = first.currencyCode().value_or(QString());
        const BudgetPeriod period = currentBudgetPeriod(first.budgetRecurrence().value_or(QString()), storedStart, now);

        QList<std::pair<int, double>> counted;  // (position, amount)
        const QSet<qint64> wallets(links.walletIds.begin(), links.walletIds.end());
        for (const qint64 categoryId : links.categoryIds) {
            index.forEachIn(categoryId, period.start.toMSecsSinceEpoch(), period.end.toMSecsSinceEpoch(),
                            [&](const IndexedTransaction& t) {
                                // With wallets 1 and 2 linked, an entry of wallet 3 or of no
                                // wallet is passed over; with none linked, every wallet counts.
                                if (!wallets.isEmpty() && (!t.walletId || !wallets.contains(*t.walletId))) return;
                                // A missing code on either side is taken as the same currency and
                                // the amount is used as it stands; "eur" and "EUR" are equal.
                                if (t.currencyCode.isEmpty() || currency.isEmpty() ||
                                    t.currencyCode.compare(currency, Qt::CaseInsensitive) == 0) {
                                    counted.append({t.position, t.amount});
                                    return;
                                }
                                const auto converted = convert ? convert(t.currencyCode, currency, t.amount)
                                                               : std::nullopt;
                                if (converted) counted.append({t.position, *converted});
                            });
        }
        // Entries arrive category by category, and adding doubles in another order can change the
        // last digits. Positions 1 and 5 from one category and 3 from the next are put back to 1,
        // 3, 5, so the sum doesn't depend on the order of the categories.
        std::sort(counted.begin(), counted.end());
        double sum = 0.0;
        for (const auto& [position, amount] : counted) sum += amount;

        BudgetMultiCatInputStruct record;
        record.createdAt = first.createdAt();
        record.budgetId = first.budgetId();
        record.budgetTitle = first.budgetTitle();
        record.budgetAmount = first.budgetAmount();
        record.inputSum = sum;
        record.userId = first.userId();
        record.budgetRecurrence = first.budgetRecurrence();
        record.startDate = period.start;
        record.endDate = period.end;
        record.currencyCode = first.currencyCode();
        record.currencySymbol = first.currencySymbol();
        // Names Cash and Bank give "Cash, Bank". With fewer than two distinct names the first
        // row's own value is used, which may be none.
        record.walletName = links.walletNames.size() >= 2 ? std::optional(links.walletNames.join(QStringLiteral(", ")))
                                                          : first.walletName();
        record.walletId = first.walletId();
        // The start date as stored with the budget, whereas `startDate` above is the start of the
        // period that holds `now`.
        record.systemStartDate = storedStart;
        record.categoriesData = links.categories;
        record.allCategoryIds = links.categoryIds;
        record.walletIds = links.walletIds;
        records.append(record);
    }
    if (records.isEmpty()) return std::nullopt;
    return records;
}
