/*
 * Checks how subcategoryList groups transaction entries into subcategory lines. Rows are built as
 * JSON, pass through TransactionListEntry::fromRows and come back as groups with their ids, sum
 * and parent category.
 */
#include <gtest/gtest.h>

#include "app_pages/category/category_transaction/subcategory_list.h"

namespace {

// An input_view row of category Food (id 1) unless told otherwise.
InputViewRow viewRow(std::optional<qint64> subcategoryId, const QJsonValue& subTitle, double amount,
                     const QString& type = "Expense", const QString& categoryTitle = "Food") {
    // The category id stays 1 even when another category title is given, so only the title tells
    // two categories apart here.
    QJsonObject o{{"amount", amount}, {"category_type", type}, {"category_title", categoryTitle}, {"category_id", 1},
                  {"icon_image_url", "food.png"}, {"wallet_currency_code", "USD"}, {"date", "2024-05-20T10:00:00"}};
    if (subcategoryId) o.insert("subcategory_id", *subcategoryId);
    // Only an undefined value leaves the key out. An argument of {} is a null QJsonValue and is
    // inserted as null.
    if (!subTitle.isUndefined()) o.insert("subcategory_title", subTitle);
    return InputViewRow(o);
}

QList<SubcategoryDataStruct> grouped(const QList<InputViewRow>& rows) {
    return subcategoryList(TransactionListEntry::fromRows(rows));
}

TEST(SubcategoryList, SameNamesInSeveralWalletsMakeOneGroupWithEveryId) {
    // The title is trimmed before it is compared, so ids 5 and 9 join with 30 + 20 = 50. The row
    // of 100 has no subcategory and adds nothing.
    const auto groups = grouped({viewRow(5, " Groceries ", 30), viewRow(9, "Groceries", 20), viewRow(std::nullopt, {}, 100)});
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0].title(), QStringLiteral("Groceries"));
    // The group's id is that of its first row, and the list holds every id met.
    EXPECT_EQ(groups[0].id(), 5);
    EXPECT_EQ(groups[0].idList(), (QList<qint64>{5, 9}));
    EXPECT_DOUBLE_EQ(groups[0].sum(), 50);
    EXPECT_EQ(groups[0].parentCategory().title(), QStringLiteral("Food"));
    EXPECT_EQ(groups[0].parentCategory().id(), 1);
    EXPECT_EQ(groups[0].parentCategory().iconImageUrl(), QStringLiteral("food.png"));
}

TEST(SubcategoryList, GroupsInOrderOfTheirNewestRowSummingBothKindsAndKeyingBlankTitlesById) {
    // The rows of id 3 add up to 50 + 30 = 80 although another row stands between them.
    const auto groups = grouped({viewRow(3, "Bonus", 50, "Income"), viewRow(4, "  ", 10), viewRow(3, "Bonus", 30),
                                 viewRow(6, "Rent", 900), viewRow(7, "Bonus", 1, "Expense", "Other")});
    ASSERT_EQ(groups.size(), 4);
    EXPECT_EQ(groups[0].title(), QStringLiteral("Bonus"));
    EXPECT_DOUBLE_EQ(groups[0].sum(), 80) << "income and expense add up without sign";
    EXPECT_EQ(groups[1].idList(), QList<qint64>{4});
    EXPECT_TRUE(groups[1].title.isSet());
    EXPECT_EQ(groups[1].title(), QString()) << "a blank title groups by id and is the empty text";
    EXPECT_EQ(groups[2].title(), QStringLiteral("Rent")) << "not sorted by sum";
    EXPECT_EQ(groups[3].idList(), QList<qint64>{7}) << "another category's subcategory of the same name";
    // A title without an id makes no group.
    EXPECT_TRUE(grouped({viewRow(std::nullopt, "Lunch", 5)}).isEmpty());
}

}  // namespace
