#include <gtest/gtest.h>

#include "app_state.h"
#include "component/category/category_suggestions/default_category_localization.h"

// The built-in suggestions shown in the interface language, found by their ids; the
// stored lists keep their English titles.
namespace {

CategoryDataStruct added(const QString& title, const QString& type) {
    CategoryDataStruct c;
    c.title = title;
    c.type = type;
    return c;
}

}  // namespace

TEST(DefaultCategoryLocalizationTest, BuiltInSuggestionsTakeTheLanguagesTitleAndNothingElseChanges) {
    const QList<CategoryDataStruct> stored = FFAppState::defaultExpenseCategories();
    const QList<CategoryDataStruct> vi = defaultCategoryExpenseLocalization(stored, QStringLiteral("vi"));
    ASSERT_EQ(vi.size(), stored.size());
    EXPECT_EQ(vi[0].title(), QStringLiteral("Thức ăn & Đồ uống"));
    EXPECT_EQ(vi[0].id(), 1);
    EXPECT_EQ(vi[0].type(), stored[0].type());
    EXPECT_EQ(vi[0].iconImageUrl(), stored[0].iconImageUrl());
    EXPECT_EQ(stored[0].title(), QStringLiteral("Food & Drinks"));

    const struct { const char* language; int index; const char* title; } cases[] = {
        {"zh_Hant", 1, "家居"}, {"zh_Hant", 5, "娛樂"}, {"zh_Hans", 1, "家居"}, {"fr", 2, "Shopping"},
        {"en", 0, "Food & Drinks"}, {"xx", 3, "Transportation"}, {"ja", 12, "スポーツ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(defaultCategoryExpenseLocalization(stored, c.language)[c.index].title(), QString::fromUtf8(c.title));
    }
    EXPECT_EQ(defaultCategoryIncomeLocalization(FFAppState::defaultIncomeCategories(), "fr")[2].title(), "Prime");
}

TEST(DefaultCategoryLocalizationTest, OnlyBuiltInSuggestionsOfTheListsTypeAreTranslated) {
    QList<CategoryDataStruct> list = FFAppState::defaultExpenseCategories();
    list.append(added(QStringLiteral("Coffee runs"), QStringLiteral("Expense")));
    list.append(added(QStringLiteral("Uncategorised"), QStringLiteral("Expense")));
    const QList<CategoryDataStruct> ko = defaultCategoryExpenseLocalization(list, QStringLiteral("ko"));
    EXPECT_EQ(ko[13].title(), QStringLiteral("Coffee runs"));
    EXPECT_EQ(ko[14].title(), QStringLiteral("Uncategorised"));
    // The expense table does not touch income ids, and the other way round.
    EXPECT_EQ(defaultCategoryExpenseLocalization(FFAppState::defaultIncomeCategories(), "ko")[0].title(), "Salary");
    EXPECT_EQ(defaultCategoryIncomeLocalization(FFAppState::defaultExpenseCategories(), "ko")[0].title(), "Food & Drinks");
    // Shown in French once, in Japanese later: the stored titles are still English, so
    // the later language shows.
    EXPECT_EQ(defaultCategoryExpenseLocalization(list, QStringLiteral("fr"))[0].title(), "Nourriture et Boissons");
    EXPECT_EQ(defaultCategoryExpenseLocalization(list, QStringLiteral("ja"))[0].title(), "食べ物と飲み物");
}
