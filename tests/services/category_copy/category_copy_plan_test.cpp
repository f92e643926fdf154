/*
 * Checks category copy planning on rows built in memory, with no backend. Titles are normalised
 * first, then joined with the type into a key, and planCategoryCopy matches source and target rows
 * by that key. The later tests therefore rest on the rules that the two key tests fix.
 */
#include <QJsonObject>
#include <gtest/gtest.h>

#include "services/category_copy/category_copy_key.h"
#include "services/category_copy/category_copy_plan.h"

// Planning a copy between two wallets: which source categories match the target's,
// and which subcategories the target lacks.
namespace {

CategoryRow category(qint64 id, const QString& title, const QString& type) {
    return CategoryRow(QJsonObject{{"id", id}, {"title", title}, {"type", type}});
}
SubcategoryRow sub(qint64 id, qint64 categoryId, const QString& title) {
    return SubcategoryRow(QJsonObject{{"id", id}, {"category_id", categoryId}, {"title", title}});
}
// Turns a line without a target into nullopt, so that a missing match fails the comparison instead
// of being dereferenced.
std::optional<qint64> targetId(const CategoryCopyItem& item) {
    return item.target ? std::optional<qint64>(item.target->id()) : std::nullopt;
}

}  // namespace

// Whitespace of all the kinds tried here, including tabs, line ends, no-break and ideographic
// spaces, is trimmed at the ends and shrunk to one space inside. A blank title and an absent one
// both become empty.
TEST(CategoryCopyKeyTest, TitlesNormaliseByUnicodeRules) {
    const struct { std::optional<QString> title; QString normalised; } cases[] = {
        {QStringLiteral("  Food  &\tDrinks "), QStringLiteral("food & drinks")},
        {QStringLiteral("\u3000Café\u00a0\u00a0Latte\n"), QStringLiteral("café latte")},
        // Unicode lower-casing, not letter by letter: a final capital sigma becomes ς.
        {QStringLiteral("ΟΔΟΣ"), QStringLiteral("οδος").replace(3, 1, QChar(0x03C2))},
        {QStringLiteral(" \t "), QString()},
        {std::nullopt, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title.value_or("<none>").toStdString());
        EXPECT_EQ(normaliseCategoryTitle(c.title).toStdString(), c.normalised.toStdString());
    }
}

TEST(CategoryCopyKeyTest, UncategorisedTitlesOfOneTypeShareAKeyThatNoTitleCanMake) {
    const QString expense = categoryCopyKey(QStringLiteral("Uncategorised"), QStringLiteral("Expense"));
    // The default titles of two languages give one key, and spaces around them do not matter. The
    // type still counts, so Expense and Income stay apart.
    EXPECT_EQ(categoryCopyKey(QStringLiteral(" Sin clasificar "), QStringLiteral("Expense")), expense);
    EXPECT_NE(categoryCopyKey(QStringLiteral("Uncategorised"), QStringLiteral("Income")), expense);
    EXPECT_TRUE(isUncategorisedCopyKey(expense));
    // The exact title only: lower case is an ordinary category.
    EXPECT_FALSE(isUncategorisedCopyKey(categoryCopyKey(QStringLiteral("uncategorised"), QStringLiteral("Expense"))));
    // An ordinary key is the normalised title, a bar and the type; a missing type leaves nothing
    // after the bar. A blank title has no key at all, which keeps its row out of a plan.
    EXPECT_EQ(categoryCopyKey(QStringLiteral("Food"), std::nullopt), "food|");
    EXPECT_TRUE(categoryCopyKey(QStringLiteral("   "), QStringLiteral("Expense")).isEmpty());
}

TEST(CategoryCopyPlanTest, MatchesByNormalisedTitleAndTypeAndListsOnlyMissingSubcategories) {
    // Row 3 has a blank title and drops out together with its subcategory Lost. Orphan belongs to
    // category 99, which is not in the list, and drops out too. That leaves two lines.
    const QList<CategoryRow> source{category(1, "Food & Drinks", "Expense"), category(2, "Salary", "Expense"),
                                    category(3, "   ", "Expense")};
    const QList<SubcategoryRow> sourceSubs{sub(11, 1, "Coffee"), sub(12, 1, " Snacks "), sub(13, 3, "Lost"),
                                           sub(14, 99, "Orphan")};
    const QList<CategoryRow> target{category(7, "food  &  drinks ", "Expense"), category(8, "Salary", "Income")};
    const QList<SubcategoryRow> targetSubs{sub(21, 7, " COFFEE"), sub(22, 8, "Bonus")};

    const QList<CategoryCopyItem> plan = planCategoryCopy(source, sourceSubs, target, targetSubs);
    ASSERT_EQ(plan.size(), 2);
    EXPECT_EQ(plan[0].source.id(), 1);
    EXPECT_EQ(targetId(plan[0]), 7);
    // Coffee is left out because the target has " COFFEE". Snacks is trimmed but keeps its
    // capital: the normalised form is only for comparing.
    EXPECT_EQ(plan[0].missingSubcategoryTitles, QStringList{"Snacks"});
    EXPECT_TRUE(plan[0].hasWork());
    // An Expense never matches an Income of the same title.
    EXPECT_EQ(plan[1].source.id(), 2);
    EXPECT_FALSE(plan[1].target);
    // Salary has no subcategories to add, but the category itself has to be made, and that counts
    // as work.
    EXPECT_TRUE(plan[1].hasWork());
}

TEST(CategoryCopyPlanTest, SameKeysMergeAndTheFirstRowOfAKeyWins) {
    // Two source rows differing only in case and spacing give one line; their
    // subcategories merge, the first of two alike kept as met (trimmed).
    const QList<CategoryRow> source{category(1, "Travel", "Expense"), category(2, " TRAVEL", "Expense")};
    // " Tea " comes first, so the line says Tea and the later "tea" adds nothing. Flights is
    // already under target 7. Hotels exists only under target 8, the second row of the key, and so
    // still counts as missing.
    const QList<SubcategoryRow> sourceSubs{sub(11, 1, " Tea "), sub(12, 2, "tea"), sub(13, 2, "Hotels"),
                                           sub(14, 2, "Flights")};
    // Of two target rows with one key, only the first one's subcategories count.
    const QList<CategoryRow> target{category(7, "travel", "Expense"), category(8, "Travel ", "Expense")};
    const QList<SubcategoryRow> targetSubs{sub(21, 7, "Flights"), sub(22, 8, "Hotels")};

    const QList<CategoryCopyItem> plan = planCategoryCopy(source, sourceSubs, target, targetSubs);
    ASSERT_EQ(plan.size(), 1);
    EXPECT_EQ(plan[0].source.id(), 1);
    EXPECT_EQ(targetId(plan[0]), 7);
    EXPECT_EQ(plan[0].missingSubcategoryTitles, (QStringList{"Tea", "Hotels"}));
}

TEST(CategoryCopyPlanTest, UncategorisedIsMatchedAcrossLanguagesButNeverCreated) {
    // The Income row has no Uncategorised partner in the target, so it is left out along with
    // Refunds. Three source rows therefore give two lines.
    const QList<CategoryRow> source{category(1, "Uncategorised", "Expense"), category(2, "Uncategorised", "Income"),
                                    category(3, "Gifts", "Income")};
    const QList<SubcategoryRow> sourceSubs{sub(11, 1, "Fees"), sub(12, 2, "Refunds")};
    const QList<CategoryRow> target{category(7, "Sin clasificar", "Expense"), category(8, "Gifts", "Income")};

    const QList<CategoryCopyItem> plan = planCategoryCopy(source, sourceSubs, target, {});
    ASSERT_EQ(plan.size(), 2);
    EXPECT_EQ(targetId(plan[0]), 7);
    // Fees will go under the target's "Sin clasificar": the existing category is used whatever
    // language its title is in.
    EXPECT_EQ(plan[0].missingSubcategoryTitles, QStringList{"Fees"});
    // Present with nothing missing: listed, without work.
    EXPECT_EQ(targetId(plan[1]), 8);
    EXPECT_FALSE(plan[1].hasWork());
}
