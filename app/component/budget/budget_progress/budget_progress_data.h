#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <algorithm>
#include <functional>
#include <optional>

#include "backend/schema/structs/budget_multi_cat_input_struct.h"
#include "backend/supabase/database/tables/budget_category_links_flat_view.h"
#include "backend/supabase/database/tables/input_view.h"

// An amount in one currency expressed in another; none when no rate is known.
using BudgetAmountConversion =
    std::function<std::optional<double>(const QString& fromCode, const QString& toCode, double amount)>;

// The transactions that may count towards budgets, taken out of their rows once and
// kept by category in date order. Rows without a date or category never count. Build it
// once per load; the records can then be computed from it on every rebuild.
class BudgetTransactionIndex {
public:
    struct Entry {
        qint64 dateMs = 0;
        int position = 0;  // in the rows handed in, so sums keep their order
        std::optional<qint64> walletId;
        double amount = 0.0;
        QString currencyCode;
    };

    BudgetTransactionIndex() = default;
    // Only the categories in `categories` when given.
    explicit BudgetTransactionIndex(const QList<InputViewRow>& rows,
                                    const std::optional<QSet<qint64>>& categories = std::nullopt);

    // The category's entries dated from `fromMs` up to, not including, `beforeMs`, oldest first.
    template <class Visit>
    void forEachIn(qint64 categoryId, qint64 fromMs, qint64 beforeMs, Visit&& visit) const;

private:
    QHash<qint64, QList<Entry>> byCategory_;
};

// One progress record per budget from its flat rows (one per budget, wallet and
// category) and the transactions that may count: the budget's period holding `now`, the
// amount counted in it and the budget's wallets and categories. Records keep the order
// in which budgets first appear. None when there are no budget rows.
//
// A transaction counts when it is dated inside the period (its last day whole), in one of the budget's
// categories and, unless the budget names no wallet, in one of its wallets. An amount in
// a wallet currency other than the budget's is converted; without a rate it is left out.
std::optional<QList<BudgetMultiCatInputStruct>> getBudgetMultiCatInputData(
    const std::optional<QList<BudgetCategoryLinksFlatViewRow>>& budgetRows,
    const std::optional<QList<InputViewRow>>& transactions, const QDateTime& now,
    const BudgetAmountConversion& convert = {});
// The same from transactions already indexed.
std::optional<QList<BudgetMultiCatInputStruct>> getBudgetMultiCatInputData(
    const std::optional<QList<BudgetCategoryLinksFlatViewRow>>& budgetRows, const BudgetTransactionIndex& transactions,
    const QDateTime& now, const BudgetAmountConversion& convert = {});

// What a budget is, by the type of its first category: "Expense" an expense budget,
// "Income" an income goal, whose going past its amount is good news; without categories,
// or of another type, neither. The budget list, its chat chip, the home card and the
// widget read it so.
enum class BudgetKind { Expense, IncomeGoal, Neither };
BudgetKind budgetKind(const BudgetMultiCatInputStruct& budget);
// The home card and the widget tell every budget that is no expense budget as a goal.
inline bool isExpenseBudget(const BudgetMultiCatInputStruct& budget) { return budgetKind(budget) == BudgetKind::Expense; }

template <class Visit>
void BudgetTransactionIndex::forEachIn(qint64 categoryId, qint64 fromMs, qint64 beforeMs, Visit&& visit) const {
    const auto found = byCategory_.constFind(categoryId);
    if (found == byCategory_.constEnd()) return;
    const auto& list = *found;
    auto it = std::lower_bound(list.begin(), list.end(), fromMs, [](const Entry& t, qint64 ms) { return t.dateMs < ms; });
    for (; it != list.end() && it->dateMs < beforeMs; ++it) visit(*it);
}
