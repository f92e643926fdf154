/*
 * Checks how category rows of several wallets are merged into budget options, one for each pair of
 * type and title, each holding one category id per wallet. An option shares the caller's list of
 * selected wallets, so a change to that list alters its coverage without a rebuild. The last tests
 * cover the picker's wallet names and the coverage dialog, whose task yields the first answer
 * given.
 */
#include <gtest/gtest.h>

#include "component/budget/budget_category_options/budget_category_option.h"
#include "component/budget/budget_category_options/budget_category_picker_config.h"
#include "component/budget/budget_category_options/category_coverage_dialog.h"
#include "event_loop.h"

namespace {

// The icon is derived from the id, so a test can tell which of several equal titles an option took
// its icon from.
CategoryRow row(qint64 id, qint64 wallet, const QString& title, const QString& type = "Expense") {
    return CategoryRow(QJsonObject{{"id", id}, {"wallet_id", wallet}, {"title", title}, {"type", type},
                                   {"icon_image_url", QStringLiteral("icon-%1").arg(id)}});
}

// Flattens an option to its key and wallet count, such as Expense|Food=2, so one list comparison
// checks grouping, order and coverage together.
QStringList keys(const QList<BudgetCategoryOption>& options) {
    QStringList out;
    for (const BudgetCategoryOption& o : options) out << o.key() + QStringLiteral("=") + QString::number(o.walletsCovered());
    return out;
}

// Returned as a shared pointer because the options keep looking at this list; a test that holds on
// to it can change the selection later.
SharedWalletIds wallets(QList<qint64> ids) { return std::make_shared<QList<qint64>>(std::move(ids)); }

TEST(BudgetCategoryOptions, GroupByExactTypeAndTitleInFirstSeenOrderWithinTheSelectedWallets) {
    struct Case {
        const char* name;
        QList<CategoryRow> rows;
        QStringList expected;
    };
    // In the first case the Expense rows of wallets 1 and 2 form one option with a count of 2,
    // while the Income row of wallet 1 starts its own.
    const std::vector<Case> cases{
        {"kinds apart", {row(1, 1, "Food"), row(2, 2, "Food"), row(3, 1, "Food", "Income")},
         {"Expense|Food=2", "Income|Food=1"}},
        {"case and blanks count", {row(1, 1, "Food"), row(2, 1, "food"), row(3, 2, "Food ")},
         {"Expense|Food=1", "Expense|food=1", "Expense|Food =1"}},
        {"other wallets ignored", {row(1, 9, "Rent"), row(2, 1, "Food")}, {"Expense|Food=1"}},
        {"a wallet counts once", {row(1, 1, "Food"), row(2, 1, "Food")}, {"Expense|Food=1"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keys(buildBudgetCategoryOptions(c.rows, wallets({1, 2, 3}))), c.expected) << c.name;

    // The oldest row of a wallet stands for the option there, and fixes title and icon.
    const auto options = buildBudgetCategoryOptions({row(7, 1, "Food"), row(8, 1, "Food"), row(9, 2, "Food")}, wallets({1, 2}));
    ASSERT_EQ(options.size(), 1);
    // Rows 7 and 8 both belong to wallet 1, and the one that came first keeps the place.
    EXPECT_EQ(options[0].categoryIdIn(1), 7);
    EXPECT_EQ(options[0].representativeId(), 7);
    EXPECT_EQ(options[0].iconImageUrl(), QStringLiteral("icon-7"));
    const CategoryDataStruct s = options[0].toStruct();
    EXPECT_EQ(s.titleAndId(), QStringLiteral("Food(id:7)"));
    EXPECT_EQ(s.type(), QStringLiteral("Expense"));
}

TEST(BudgetCategoryOptions, CoverageCountsAgainstTheFormsCurrentSelection) {
    const SharedWalletIds selected = wallets({1, 2, 3});
    const auto options = buildBudgetCategoryOptions({row(1, 1, "Food"), row(3, 3, "Food")}, selected);
    ASSERT_EQ(options.size(), 1);
    const BudgetCategoryOption& food = options[0];
    EXPECT_EQ(food.missingWalletIds(), QList<qint64>{2});
    EXPECT_EQ(food.walletsCovered(), 2);
    EXPECT_FALSE(food.coversEveryWallet());

    selected->removeAll(2);  // the form drops a wallet: the option counts against two at once
    EXPECT_TRUE(food.missingWalletIds().isEmpty());
    EXPECT_TRUE(food.coversEveryWallet());

    // As many entries as selected wallets is not enough: each selected id must have one.
    selected->replace(0, 2);  // now 2 and 3; the map holds 1 and 3
    // The count covers the option's own entries, 1 and 3, whether selected or not. Full coverage
    // instead looks up each selected id and finds nothing for 2.
    EXPECT_EQ(food.walletsCovered(), 2);
    EXPECT_FALSE(food.coversEveryWallet());
}

TEST(BudgetCategoryOptions, AdditionalRowsMakeANewOptionAndReplaceAWalletsId) {
    const auto food = buildBudgetCategoryOptions({row(1, 1, "Food")}, wallets({1, 2})).first();
    const BudgetCategoryOption same = food.withAdditionalRows({});
    EXPECT_EQ(same.categoryIdByWallet(), food.categoryIdByWallet());
    // Unlike the first build, where a wallet's earliest row wins, an added row replaces the id:
    // wallet 1 goes from 1 to 6 and keeps its place. Wallet 2 is new with 5, and the row without a
    // wallet is left out.
    const BudgetCategoryOption grown = food.withAdditionalRows(
        {row(5, 2, "Food"), row(6, 1, "Food"), CategoryRow(QJsonObject{{"id", 8}, {"title", "Food"}})});
    EXPECT_EQ(grown.categoryIdByWallet(), (QList<BudgetCategoryOption::WalletCategory>{{1, 6}, {2, 5}}));
    EXPECT_TRUE(grown.coversEveryWallet());
    EXPECT_EQ(food.categoryIdByWallet(), (QList<BudgetCategoryOption::WalletCategory>{{1, 1}}))
        << "the option itself is unchanged";
    // A missing type leaves nothing before the bar, but the bar stays.
    EXPECT_EQ(BudgetCategoryOption::keyFor(std::nullopt, QStringLiteral("Food")), QStringLiteral("|Food"));
}

TEST(BudgetCategoryOptions, NamesKeepTheIdsOrderAndSkipUnnamedWallets) {
    BudgetCategoryPickerConfig config;
    config.walletNamesById = {{1, "Home"}, {2, ""}, {3, "Trip"}};
    // The result follows the order of the ids asked for, so Trip comes before Home. Id 9 is not in
    // the map and is passed over without a gap.
    EXPECT_EQ(config.namesFor({3, 2, 9, 1}), (QStringList{"Trip", "Home"}));
}

TEST(BudgetCategoryOptions, CoverageDialogAnswersOnceAndADismissalIsNoChoice) {
    // Only stores the request, which leaves the test to answer it by hand.
    struct Host : CategoryCoverageDialogHost {
        CategoryCoverageDialogRequest* shown = nullptr;
        void showCoverageDialog(CategoryCoverageDialogRequest* request) override { shown = request; }
    };
    for (const auto& [answer, expected] :
         std::vector<std::pair<int, std::optional<CategoryCoverageChoice>>>{{0, CategoryCoverageChoice::addToAllWallets},
                                                                           {1, CategoryCoverageChoice::trackCoveredOnly},
                                                                           {2, std::nullopt}}) {
        Host host;
        // The dialog is requested before this call returns, so the host can be checked at once;
        // the task itself stays pending until an answer arrives.
        auto asked = showCategoryWalletCoverageDialog(host, "Food", {"Home", "Trip"}, {"Work"});
        ASSERT_NE(host.shown, nullptr);
        EXPECT_EQ(host.shown->title(), QStringLiteral("\"Food\" isn't in every wallet"));
        EXPECT_EQ(host.shown->message(),
                  QStringLiteral("It exists in Home, Trip, but not in Work. Keep it as-is and spending in Work won't count "
                                 "toward this budget."));
        // The number counts the wallets that have the category, Home and Trip, and not the one
        // that lacks it.
        EXPECT_EQ(host.shown->trackText(), QStringLiteral("Track only these 2 wallets"));
        if (answer == 0) host.shown->addToAllWallets();
        if (answer == 1) host.shown->trackCoveredOnly();
        if (answer == 2) host.shown->dismiss();
        host.shown->addToAllWallets();  // a later answer changes nothing
        // For answers 1 and 2 the extra call above asked for something else, so the expected value
        // proves that the first answer was kept.
        EXPECT_EQ(runTask(std::move(asked)), expected);
    }
    EXPECT_EQ(categoryCoverageChoiceText(CategoryCoverageChoice::trackCoveredOnly),
              QStringLiteral("CategoryCoverageChoice.trackCoveredOnly"));
}

}  // namespace
