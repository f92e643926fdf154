/*
 * Checks how the home page's budget card picks, orders and dates its budgets, using plain structs
 * built in memory, with no page or backend.
 */
#include <gtest/gtest.h>

#include "app_pages/home/home_budget_card/home_budget_rows.h"
#include "kivo/util/clock.h"

namespace {

BudgetMultiCatInputStruct budget(const QString& title, double amount, double spent, QList<qint64> wallets = {1},
                                 std::optional<qint64> wallet = std::nullopt) {
    BudgetMultiCatInputStruct b;
    b.budgetTitle = title;
    b.budgetAmount = amount;
    b.inputSum = spent;
    b.walletIds = wallets;
    // Without a wallet argument the struct's walletId stays unset, which the "bare" cases below
    // rely on.
    if (wallet) b.walletId = *wallet;
    return b;
}

QStringList titles(const QList<BudgetMultiCatInputStruct>& budgets) {
    QStringList out;
    for (const auto& b : budgets) out << b.budgetTitle();
    return out;
}

}  // namespace

TEST(HomeBudgetRows, RatiosAndTheSelectedWalletsOrder) {
    EXPECT_DOUBLE_EQ(homeBudgetRatio(budget("a", 0, 0)), 0);
    // Spending against a zero amount counts as a full budget, 1, while zero against zero is 0.
    EXPECT_DOUBLE_EQ(homeBudgetRatio(budget("a", 0, 5)), 1);
    EXPECT_DOUBLE_EQ(homeBudgetRatio(budget("a", 100, 200)), 2) << "no upper bound";

    const QList<BudgetMultiCatInputStruct> all{budget("half", 100, 50),  budget("over", 100, 120),
                                               budget("elsewhere", 100, 500, {9}), budget("near", 100, 90),
                                               budget("tie", 100, 50),   budget("two wallets", 10, 1, {9, 1})};
    // The highest ratio comes first: 1.2, 0.9, 0.5, 0.5, 0.1. "half" and "tie" keep their input
    // order, "elsewhere" drops out despite its ratio of 5, and one shared wallet is enough for
    // "two wallets".
    EXPECT_EQ(titles(budgetsForSelectedWallets(all, {1})),
              (QStringList{"over", "near", "half", "tie", "two wallets"}));
    EXPECT_TRUE(budgetsForSelectedWallets(all, {}).isEmpty());
    // No wallet list: the one wallet id, 0 when there is none.
    EXPECT_EQ(titles(budgetsForSelectedWallets({budget("bare", 1, 0, {})}, {0})), QStringList{"bare"});
    EXPECT_TRUE(budgetsForSelectedWallets({budget("bare", 1, 0, {})}, {1}).isEmpty());
    EXPECT_EQ(titles(budgetsForSelectedWallets({budget("own", 1, 0, {}, 4)}, {4})), QStringList{"own"});

    BudgetMultiCatInputStruct income = budget("goal", 10, 1);
    // With no categories a budget is not an expense one; a single "Expense" category makes it so.
    EXPECT_FALSE(isExpenseBudget(income));
    CategoryDataStruct food;
    food.type = QStringLiteral("Expense");
    income.categoriesData = QList<CategoryDataStruct>{food};
    EXPECT_TRUE(isExpenseBudget(income));
}

// Days are counted by calendar date: the night the clocks go forward is still a day.
TEST(HomeBudgetRows, DaysLeftCountCalendarDays) {
    // Set before the dates below are built, since they are in local time.
    ScopedTimeZone zone("Europe/Berlin");
    const QDateTime evening(QDate(2025, 3, 29), QTime(23, 30));  // the clocks go forward that night
    EXPECT_EQ(budgetDaysLeft(QDateTime(QDate(2025, 3, 30), QTime(0, 0)), evening), 1);
    // Only 23.5 hours lie between the two, as 30 March lasts 23 hours, so dividing elapsed time by
    // 24 hours would give 0.
    EXPECT_EQ(budgetDaysLeft(QDateTime(QDate(2025, 3, 31), QTime(0, 0)), evening), 2);
    EXPECT_EQ(budgetDaysLeft(QDateTime(QDate(2025, 3, 29), QTime(0, 0)), evening), 0) << "the last day is today";
    EXPECT_FALSE(budgetDaysLeft(QDateTime(QDate(2025, 3, 28), QTime(0, 0)), evening));
    EXPECT_FALSE(budgetDaysLeft(std::nullopt, evening));
}
