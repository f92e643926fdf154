/*
 * Checks how category entries are folded into groups, each with a total, its distinct category ids
 * and one icon. The tests build short lists through a helper and read the groups by position, so
 * most expectations also rest on the order by falling total. Entries without a title are left out.
 */
#include <gtest/gtest.h>

#include "kivo/custom_functions/category_sums.h"

namespace {

const QString kTap = QStringLiteral("tap.png");

// Id and icon may be omitted, so a case names only what it is about. The braces fill the struct by
// position, and there the icon comes before the id, the reverse of the parameters here.
CategorySumEntry entry(std::optional<QString> title, const QString& type, std::optional<double> amount,
                       std::optional<qint64> id = std::nullopt, std::optional<QString> icon = std::nullopt) {
    return {std::move(title), type, amount, std::move(icon), id};
}

}  // namespace

TEST(CategorySums, NothingToGroupGivesNoGroups) {
    EXPECT_TRUE(sumBasedOnUniqueCategoryTitle({}, kTap).isEmpty());
    EXPECT_TRUE(sumBasedOnUniqueCategoryTitle({entry(std::nullopt, "Expense", 10, 1)}, kTap).isEmpty());
}

// Titles group by type and trimmed title; case and inner spaces count; a colon stays
// in the title.
TEST(CategorySums, GroupsByTypeAndTrimmedTitle) {
    const QList<CategorySum> groups = sumBasedOnUniqueCategoryTitle(
        {entry("Food", "Expense", 10, 1), entry(" Food ", "Expense", 5, 2), entry("food", "Expense", 1, 3),
         entry("Food", "Income", 7, 4), entry("Rent: flat", "Expense", 3, 5), entry(std::nullopt, "Expense", 100, 6)},
        kTap);
    // An assertion, since the lines below index the list and must not run on a shorter one. The
    // order follows the totals: Food 10 + 5 = 15, Income 7, Rent 3, food 1.
    ASSERT_EQ(groups.size(), 4);
    EXPECT_EQ(groups[0].title, "Food");
    EXPECT_EQ(groups[0].type, "Expense");
    EXPECT_DOUBLE_EQ(groups[0].total, 15);
    EXPECT_EQ(groups[0].categoryIds, (QList<qint64>{1, 2}));
    EXPECT_EQ(groups[1].type, "Income");
    EXPECT_EQ(groups[2].title, "Rent: flat");
    EXPECT_EQ(groups[2].type, "Expense");
    EXPECT_EQ(groups[3].title, "food");
    double sum = 0;
    for (const CategorySum& g : groups) sum += g.total;
    EXPECT_DOUBLE_EQ(sum, 26) << "untitled entries add to no group";
}

// Two wallets' categories of one title: one group with both ids in the order met, a
// repeated id once; the first entry's icon wins, the tap icon when it has none.
TEST(CategorySums, IdsOnceInOrderAndFirstIconWins) {
    // The totals 3, 1 and 0 fix the positions of Food, Bus and Gift. Food takes the tap icon
    // although its second entry brings b.png: only the first entry is asked.
    const QList<CategorySum> groups = sumBasedOnUniqueCategoryTitle(
        {entry("Food", "Expense", 1, 12), entry("Food", "Expense", 1, 40, "b.png"), entry("Food", "Expense", 1, 12),
         entry("Bus", "Expense", 1, 7, "bus.png"), entry("Gift", "Income", std::nullopt)},
        kTap);
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].categoryIds, (QList<qint64>{12, 40}));
    EXPECT_EQ(groups[0].icon, kTap);
    EXPECT_EQ(groups[1].icon, "bus.png");
    EXPECT_TRUE(groups[2].categoryIds.isEmpty());
    EXPECT_DOUBLE_EQ(groups[2].total, 0) << "an absent amount counts as 0";
}

TEST(CategorySums, LargestFirstAndTiesKeepTheOrderMet) {
    // A and C tie at 5, so the sort must be stable to keep A ahead. A negative total still makes a
    // group and comes last.
    const QList<CategorySum> groups = sumBasedOnUniqueCategoryTitle(
        {entry("A", "Expense", 5), entry("B", "Expense", 9), entry("C", "Expense", 5), entry("D", "Expense", -1)}, kTap);
    QStringList order;
    for (const CategorySum& g : groups) order << g.title;
    EXPECT_EQ(order, (QStringList{"B", "A", "C", "D"}));
}
