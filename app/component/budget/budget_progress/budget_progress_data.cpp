/*
 * Turns budget link rows and transactions into one record per budget with the amount counted in
 * its current period. BudgetTransactionIndex first sorts the transactions into lists by category
 * and date; getBudgetMultiCatInputData() then groups the link rows by budget, collects their
 * wallets and categories through linksOf() and adds up the matching entries. An index can serve
 * several calls, while the overload that takes raw transactions builds one for a single call.
 */
#include "component/budget/budget_progress/budget_progress_data.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "backend/supabase/database/row_column_reader.h"
#include "backend/supabase/database/supa_serialize.h"
#include "kivo/custom_functions/budget_period.h"
#include "kivo/custom_functions/local_day_start.h"

namespace {

// A number column read as a whole number (a real as its JSON form reads it); nothing
// for a value that is no number.
std::optional<qint64> wholeNumberOf(const SqlValue& value) {
    if (const qint64* n = std::get_if<qint64>(&value)) return *n;
    if (std::holds_alternative<double>(value)) return toJsonValue(value).toInteger();
    return std::nullopt;
}

// The pointers lead into the caller's row list, so a group is valid only while that list is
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

BudgetLinks linksOf(const BudgetGroup& group) {
    BudgetLinks links;
    QSet<QString> titles;
    for (const auto* row : group.rows) {
        const QString title = row->categoryTitle().value_or(QString());
        const auto categoryId = row->categoryId();
        // Titles decide what is shown, ids what is counted: Food with id 10 in one wallet and id
        // 20 in another gives one category entry with id 10, but both ids go into categoryIds.
        if (!titles.contains(title)) {
            titles.insert(title);
            CategoryDataStruct category;
            category.id = categoryId;
            category.title = title;
            category.type = row->categoryType();
            category.iconImageUrl = row->categoryIconUrl();
            links.categories.append(category);
        }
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

// Without a category set, rows of each category are indexed. Rows that lack a category id or a
// readable date are left out.
BudgetTransactionIndex::BudgetTransactionIndex(const QList<InputViewRow>& rows,
                                               const std::optional<QSet<qint64>>& categories) {
    // The enumerators serve as indexes into the reader's column list below, so both must keep the
    // same order.
    enum Column { CategoryId, Date, WalletId, Amount, WalletCurrencyCode };
    using L = QLatin1StringView;
    RowColumnReader columns({L("category_id"), L("date"), L("wallet_id"), L("amount"), L("wallet_currency_code")});
    QHash<QString, std::optional<qint64>> parsedDates;  // most rows share a few dates
    for (int i = 0; i < rows.size(); ++i) {
        columns.setRow(rows[i]);
        const std::optional<qint64> categoryId = wholeNumberOf(columns.value(CategoryId));
        if (!categoryId) continue;
        if (categories && !categories->contains(*categoryId)) continue;
        const QString* dateText = std::get_if<QString>(&columns.value(Date));
        if (!dateText) continue;
        // A failed parse is cached as an empty value too, so a repeated unreadable date is parsed
        // only once.
        auto cached = parsedDates.find(*dateText);
        if (cached == parsedDates.end()) {
            const auto parsed = supaParseDateTime(*dateText);
            cached = parsedDates.insert(*dateText, parsed ? std::optional(parsed->toMSecsSinceEpoch()) : std::nullopt);
        }
        if (!*cached) continue;
        Entry entry;
        entry.dateMs = **cached;
        // The row's place in the input, kept so that sums can later be added in input order.
        entry.position = i;
        entry.walletId = wholeNumberOf(columns.value(WalletId));
        // An amount that doesn't read as a number counts as 0.
        entry.amount = toJsonValue(columns.value(Amount)).toDouble(0.0);
        const QString* currency = std::get_if<QString>(&columns.value(WalletCurrencyCode));
        entry.currencyCode = currency ? *currency : QString();
        byCategory_[*categoryId].append(std::move(entry));
    }
    // The stable sort leaves entries with the same moment in input order.
    for (auto& list : byCategory_) {
        std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) { return a.dateMs < b.dateMs; });
    }
}

// Missing transactions are treated as an empty list, so the budgets still get records, with a sum
// of 0.
std::optional<QList<BudgetMultiCatInputStruct>> getBudgetMultiCatInputData(
    const std::optional<QList<BudgetCategoryLinksFlatViewRow>>& budgetRows,
    const std::optional<QList<InputViewRow>>& transactions, const QDateTime& now,
    const BudgetAmountConversion& convert) {
    if (!budgetRows || budgetRows->isEmpty()) return std::nullopt;
    QSet<qint64> allCategories;
    for (const auto& row : *budgetRows) {
        if (const auto category = row.categoryId()) allCategories.insert(*category);
    }
    return getBudgetMultiCatInputData(
        budgetRows, BudgetTransactionIndex(transactions.value_or(QList<InputViewRow>()), allCategories), now, convert);
}

std::optional<QList<BudgetMultiCatInputStruct>> getBudgetMultiCatInputData(
    const std::optional<QList<BudgetCategoryLinksFlatViewRow>>& budgetRows, const BudgetTransactionIndex& index,
    const QDateTime& now, const BudgetAmountConversion& convert) {
    if (!budgetRows || budgetRows->isEmpty()) return std::nullopt;

    // QHash has no dependable order, so this list keeps the budgets in the order they first
    // appear.
    QList<qint64> order;
    QHash<qint64, BudgetGroup> groups;
    for (const auto& row : *budgetRows) {
        // Link rows without a budget id are gathered in one group under 0.
        const qint64 id = row.budgetId().value_or(0);
        if (!groups.contains(id)) order.append(id);
        groups[id].rows.append(&row);
    }

    QList<BudgetMultiCatInputStruct> records;
    for (const qint64 id : order) {
        const BudgetGroup& group = groups[id];
        // Budget-level fields such as amount, currency and recurrence come from the group's first
        // row.
        const BudgetCategoryLinksFlatViewRow& first = *group.rows.first();
        const BudgetLinks links = linksOf(group);
        const auto storedStart = first.budgetStartDate();
        const QString currency = first.currencyCode().value_or(QString());
        const BudgetPeriod period = currentBudgetPeriod(first.budgetRecurrence().value_or(QString()), storedStart, now);

        // The period's end names its last day; that day counts to its last moment.
        const qint64 afterPeriodMs = localDayStart(period.end.date().addDays(1)).toMSecsSinceEpoch();
        // Entries arrive category by category, but floating-point sums depend on the order of
        // addition. They are collected with their positions first, then sorted and added.
        QList<std::pair<int, double>> counted;  // (position, amount)
        const QSet<qint64> wallets(links.walletIds.begin(), links.walletIds.end());
        for (const qint64 categoryId : links.categoryIds) {
            // The range runs up to the start of the day after the period: an end on 31 March gives
            // the start of 1 April.
            index.forEachIn(categoryId, period.start.toMSecsSinceEpoch(), afterPeriodMs,
                            [&](const BudgetTransactionIndex::Entry& t) {
                                // A budget without wallet ids accepts entries from each wallet;
                                // otherwise an entry without a wallet is left out.
                                if (!wallets.isEmpty() && (!t.walletId || !wallets.contains(*t.walletId))) return;
                                // An unknown currency on either side is taken as the same one, and
                                // case is ignored, so "usd" matches "USD".
                                if (t.currencyCode.isEmpty() || currency.isEmpty() ||
                                    t.currencyCode.compare(currency, Qt::CaseInsensitive) == 0) {
                                    counted.append({t.position, t.amount});
                                    return;
                                }
                                // Without a converter or a result from it, the entry is left out,
                                // so an amount in another currency doesn't distort the sum.
                                const auto converted = convert ? convert(t.currencyCode, currency, t.amount)
                                                               : std::nullopt;
                                if (converted) counted.append({t.position, *converted});
                            });
        }
        // Pairs compare by position first: (5, 10.0) and (2, 3.5) are added as 3.5, then 10.0.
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
        // These are the bounds of the period that contains the counted entries; the stored start
        // goes into systemStartDate.
        record.startDate = period.start;
        record.endDate = period.end;
        record.currencyCode = first.currencyCode();
        record.currencySymbol = first.currencySymbol();
        // Two distinct names give "Cash, Bank"; with fewer, the first row's name is passed on,
        // even when it is missing.
        record.walletName = links.walletNames.size() >= 2 ? std::optional(links.walletNames.join(QStringLiteral(", ")))
                                                          : first.walletName();
        record.walletId = first.walletId();
        record.systemStartDate = storedStart;
        record.categoriesData = links.categories;
        record.allCategoryIds = links.categoryIds;
        record.walletIds = links.walletIds;
        records.append(record);
    }
    if (records.isEmpty()) return std::nullopt;
    return records;
}

// The first category alone decides, and its type must match exactly, including case; no categories
// or an unset type gives Neither.
BudgetKind budgetKind(const BudgetMultiCatInputStruct& budget) {
    const QList<CategoryDataStruct> categories = budget.categoriesData();
    if (categories.isEmpty() || !categories.first().type.isSet()) return BudgetKind::Neither;
    const QString type = categories.first().type();
    return type == u"Expense" ? BudgetKind::Expense : type == u"Income" ? BudgetKind::IncomeGoal : BudgetKind::Neither;
}
