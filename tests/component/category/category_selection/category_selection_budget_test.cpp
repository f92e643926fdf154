/*
 * Runs the budget picker against stored categories and checks what it hands back to a budget form.
 * A test calls budgetPicker() to build the picker, then taps a tile through runTapTile() or
 * creates a category through addCategory(), and reads the outcome from chosen, published and
 * closes, which the picker's callbacks and signal fill. The selected wallet ids sit in one shared
 * list that the fixture, the options and the picker's config point to, so a change to it reaches a
 * picker that already exists. Category counts are read back through the repository, so they show
 * what was stored and not what the picker believes.
 */
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "component/budget/budget_category_options/budget_category_option.h"
#include "component/category/category_selection/category_selection_widget_state.h"
#include "list_page_fixture.h"

namespace {

// The picker in budget mode over three wallets of the signed-in owner, against a real
// dovra-backend. Food is in Home and Trip, Rent in Home only.
class CategorySelectionBudgetTest : public ListPageTest {
protected:
    void SetUp() override {
        ListPageTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that call, so this one has
        // to stop by itself before it creates wallets.
        if (IsSkipped() || HasFatalFailure()) return;
        home = newWallet("Home", "USD", "$");
        trip = newWallet("Trip", "USD", "$");
        work = newWallet("Work", "USD", "$");
        newCategory(home, "Food", "Expense");
        newCategory(trip, "Food", "Expense");
        newCategory(home, "Rent", "Expense");
        selected = std::make_shared<QList<qint64>>(QList<qint64>{home, trip, work});
        names = {{home, "Home"}, {trip, "Trip"}, {work, "Work"}};
    }

    // A picker configured as a budget form hands it over, recording what it reports.
    std::unique_ptr<CategorySelectionWidgetState> budgetPicker() {
        auto picker = std::make_unique<CategorySelectionWidgetState>();
        picker->setCategoryType(QStringLiteral("Expense"));
        BudgetCategoryPickerConfig config;
        // Rows come from the three fixture wallets whatever is selected; the selection decides
        // what coverage is counted against. A test that narrows *selected to Home therefore still
        // feeds in Trip's Food.
        config.options = buildBudgetCategoryOptions(categoriesOf({home, trip, work}), selected);
        // The names are copied at this point, unlike the shared ids, so a test that adds a wallet
        // name must do it before it calls budgetPicker().
        config.walletNamesById = names;
        config.selectedWalletIds = selected;
        picker->setBudgetConfig(config);
        // The callbacks write into the fixture through this, so the picker must not outlive the
        // test object. Each test holds it in a local variable, which keeps to that.
        picker->setOnBudgetOptionSelected([this](BudgetCategoryOption option) -> QCoro::Task<void> {
            chosen = option;
            co_return;
        });
        picker->setOnBudgetOptionsChanged([this](QList<BudgetCategoryOption> options) { published = options; });
        closes = std::make_unique<QSignalSpy>(picker.get(), &CategorySelectionWidgetState::closeRequested);
        return picker;
    }
    QList<CategoryRow> categoriesOf(const QList<qint64>& wallets) {
        QList<CategoryRow> rows;
        // One query per wallet, each run to its end before the next, so the rows follow the order
        // of the ids passed in.
        for (qint64 w : wallets) rows << runTask(repos().category().queryForWallet(w, "Expense"));
        return rows;
    }
    int countTitled(qint64 walletId, const QString& title) {
        int n = 0;
        // The comparison is exact, so "rent" is not counted as "Rent", and a row without a title
        // counts as no match.
        for (const CategoryRow& row : categoriesOf({walletId})) n += row.title() == title ? 1 : 0;
        return n;
    }
    static QVariantMap tileTitled(const CategorySelectionWidgetState& picker, const QString& title) {
        for (const QVariant& tile : picker.tiles())
            if (tile.toMap().value("title").toString() == title) return tile.toMap();
        // A missing tile gives an empty map, which badge() turns into "/", so an expectation such
        // as "2/3" fails with a readable difference.
        return {};
    }
    // The position in visibleBudgetOptions() is the index runTapTile() takes, so it is looked up
    // afresh for each tap; -1 means the title is not shown.
    static int indexOf(const CategorySelectionWidgetState& picker, const QString& title) {
        const auto visible = picker.visibleBudgetOptions();
        for (int i = 0; i < visible.size(); ++i)
            if (visible[i].title() == title) return i;
        return -1;
    }
    static QString badge(const QVariantMap& tile) {
        const QVariantMap b = tile.value("badge").toMap();
        return b.value("walletsCovered").toString() + "/" + b.value("selectedCount").toString();
    }
    CategoryDataStruct typed(const QString& title, const QString& icon = {}) {
        CategoryDataStruct c;
        c.title = title;
        c.type = QStringLiteral("Expense");
        // The icon field stays unset when no icon is given, which is different from setting it to
        // an empty string.
        if (!icon.isEmpty()) c.iconImageUrl = icon;
        return c;
    }

    qint64 home = 0, trip = 0, work = 0;
    SharedWalletIds selected;
    QHash<qint64, QString> names;
    // Empty until the picker reports something, so a test can tell "never called" from "called
    // with an empty list".
    std::optional<BudgetCategoryOption> chosen;
    std::optional<QList<BudgetCategoryOption>> published;
    std::unique_ptr<QSignalSpy> closes;
};

TEST_F(CategorySelectionBudgetTest, PartlyCoveredOptionAsksAndAddingToTheOtherWalletsHandsOverFullCoverage) {
    auto picker = budgetPicker();
    EXPECT_TRUE(picker->showCoverage());
    EXPECT_EQ(picker->coverageHint(), QStringLiteral("The badge shows how many of your 3 wallets have that category."));
    EXPECT_EQ(badge(tileTitled(*picker, "Food")), QStringLiteral("2/3"));

    // Dismissed: nothing is chosen and the picker stays open.
    auto dismissed = picker->runTapTile(indexOf(*picker, "Food"));
    // The tap's task stops at the dialog and needs an answer to go on. The test therefore keeps
    // the task, waits for the dialog, answers it and only then runs the task to its end; running
    // it first would wait for an answer that nobody gives.
    ASSERT_TRUE(waitUntil([&] { return picker->coverageDialog() != nullptr; }, 2000));
    EXPECT_EQ(picker->coverageDialog()->title(), QStringLiteral("\"Food\" isn't in every wallet"));
    EXPECT_EQ(picker->coverageDialog()->trackText(), QStringLiteral("Track only these 2 wallets"));
    picker->coverageDialog()->dismiss();
    runTask(std::move(dismissed));
    EXPECT_FALSE(chosen);
    EXPECT_EQ(closes->count(), 0);

    auto added = picker->runTapTile(indexOf(*picker, "Food"));
    ASSERT_TRUE(waitUntil([&] { return picker->coverageDialog() != nullptr; }, 2000));
    picker->coverageDialog()->addToAllWallets();
    runTask(std::move(added));
    ASSERT_TRUE(chosen);
    EXPECT_TRUE(chosen->coversEveryWallet());
    EXPECT_EQ(chosen->walletsCovered(), 3);
    EXPECT_EQ(countTitled(work, "Food"), 1) << "created in the wallet that lacked it";
    ASSERT_TRUE(published);
    // The callback hands over the whole option list and not just the changed option, so the form
    // can replace its copy.
    EXPECT_EQ(published->size(), picker->budgetOptions().size());
    EXPECT_EQ(badge(tileTitled(*picker, "Food")), QStringLiteral("3/3"));
    // One close in total: the dismissed tap gave none and the completed one gave one.
    EXPECT_EQ(closes->count(), 1);
}

TEST_F(CategorySelectionBudgetTest, TrackingOnlyTheCoveredWalletsHandsOverTheOptionUnchanged) {
    auto picker = budgetPicker();
    // Rent is in Home alone, so with three wallets selected its coverage is 1 of 3 and the tap has
    // to ask.
    auto tapped = picker->runTapTile(indexOf(*picker, "Rent"));
    ASSERT_TRUE(waitUntil([&] { return picker->coverageDialog() != nullptr; }, 2000));
    EXPECT_EQ(picker->coverageDialog()->message(),
              QStringLiteral("It exists in Home, but not in Trip, Work. Keep it as-is and spending in Trip, Work won't count "
                             "toward this budget."));
    picker->coverageDialog()->trackCoveredOnly();
    runTask(std::move(tapped));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->walletsCovered(), 1);
    EXPECT_FALSE(published) << "nothing changed in the list";
    EXPECT_EQ(countTitled(trip, "Rent") + countTitled(work, "Rent"), 0);
    EXPECT_EQ(closes->count(), 1);
}

TEST_F(CategorySelectionBudgetTest, AddingCreatesOnlyInTheSelectedWalletsThatLackTheTitle) {
    auto picker = budgetPicker();
    const QString icon = QStringLiteral("http://127.0.0.1/icon.png");
    runTask(picker->addCategory(typed("Rent", icon)));
    EXPECT_EQ(AppPresenter::instance().toastMessage(), QStringLiteral("New category \"Rent\" added to 2 wallets"));
    EXPECT_EQ(countTitled(home, "Rent"), 1);
    const QList<CategoryRow> workRows = categoriesOf({work});
    // The fixture gives Work no category, so the single row here is the Rent just created, and its
    // icon can be checked without searching.
    ASSERT_EQ(workRows.size(), 1);
    EXPECT_EQ(workRows.first().iconImageUrl(), icon);
    EXPECT_EQ(badge(tileTitled(*picker, "Rent")), QStringLiteral("3/3")) << "merged into the existing option";
    ASSERT_TRUE(published);

    // With Rent now in all three wallets nothing is left to create; the total stays 1 + 1 + 1 = 3
    // and the toast says why.
    runTask(picker->addCategory(typed("Rent")));
    EXPECT_EQ(AppPresenter::instance().toastMessage(), QStringLiteral("\"Rent\" already exists in every selected wallet."));
    EXPECT_EQ(countTitled(home, "Rent") + countTitled(trip, "Rent") + countTitled(work, "Rent"), 3);

    // Exact titles: another case is another option.
    runTask(picker->addCategory(typed("rent")));
    EXPECT_EQ(AppPresenter::instance().toastMessage(), QStringLiteral("New category \"rent\" added to 3 wallets"));
    EXPECT_EQ(badge(tileTitled(*picker, "rent")), QStringLiteral("3/3"));
    EXPECT_FALSE(chosen) << "a created category is not picked";
    EXPECT_EQ(closes->count(), 0);

    // The picker was built with three ids, yet it sees the emptied selection because it holds the
    // same list.
    selected->clear();
    runTask(picker->addCategory(typed("Gifts")));
    EXPECT_EQ(AppPresenter::instance().toastMessage(), QStringLiteral("Select a wallet first."));
}

TEST_F(CategorySelectionBudgetTest, ARunThatFailsPartWayKeepsWhatItMadeAndSaysSo) {
    auto picker = budgetPicker();
    // The first insert is held back; meanwhile the next one is set to fail.
    injectFault(QJsonObject{{"path", "/rest/v1/category"}, {"delay_ms", 1500}, {"times", 1}});
    auto run = picker->addCategory(typed("Travel"));
    // The wait lets the first insert go out and use up the one-time delay before the second fault
    // is set. It must stay well under the 1500 ms delay, or the run could reach the next wallet
    // before the failure is in place.
    QTest::qWait(500);
    injectFault(QJsonObject{{"path", "/rest/v1/category"}, {"status", 500}, {"times", 1}});
    EXPECT_ANY_THROW(runTask(std::move(run)));
    clearFaults();
    // Wallets are filled in the order Home, Trip, Work: Home's insert succeeds late, Trip's gets
    // the 500 and the run stops there, which leaves 1/3.
    EXPECT_EQ(countTitled(home, "Travel"), 1);
    EXPECT_EQ(countTitled(trip, "Travel"), 0);
    ASSERT_TRUE(published) << "the category made before the failure is in the options";
    EXPECT_EQ(badge(tileTitled(*picker, "Travel")), QStringLiteral("1/3"));

    // Trying again fills in the rest.
    runTask(picker->addCategory(typed("Travel")));
    EXPECT_EQ(AppPresenter::instance().toastMessage(), QStringLiteral("New category \"Travel\" added to 2 wallets"));
    EXPECT_EQ(badge(tileTitled(*picker, "Travel")), QStringLiteral("3/3"));
}

TEST_F(CategorySelectionBudgetTest, WalletsOfOtherOwnersAreLeftOutAndNamed) {
    const TestUser owner = http->signUp(email("bob"));
    const qint64 shared = http->insert("wallet", {{"name", "Shared"}, {"user_id", owner.id}}, owner).value("id").toInteger();
    // The owner creates the wallet and the invite; the invite is then read and the membership
    // inserted with the signed-in user's token, which makes that user a member and not the owner.
    const QString invite =
        http->insert("wallet_invites", {{"wallet_id", shared}, {"user_id", owner.id}}, owner).value("id").toString();
    const QString token = client->currentSession()->accessToken;
    http->get("/rest/v1/wallet_invites?id=eq." + invite, token);
    ASSERT_EQ(http->post("/rest/v1/wallet_members", {{"wallet_id", shared}, {"user_id", userId}, {"role", "Member"}}, token)
                  .status, 201);
    *selected = {home, shared};
    names.insert(shared, "Shared");
    auto picker = budgetPicker();
    runTask(picker->addCategory(typed("Pets")));
    EXPECT_EQ(AppPresenter::instance().toastMessage(),
              QStringLiteral("New category \"Pets\" added to 1 wallet Not added to Shared: only a wallet's owner can add its "
                             "categories."));
    EXPECT_EQ(countTitled(home, "Pets"), 1);
    // Two wallets are selected and just Home could take the category, so the coverage is 1 of 2.
    EXPECT_EQ(badge(tileTitled(*picker, "Pets")), QStringLiteral("1/2"));
}

TEST_F(CategorySelectionBudgetTest, OneSelectedWalletShowsNoCoverageAndHandsOverAtOnce) {
    *selected = {home};
    auto picker = budgetPicker();
    EXPECT_FALSE(picker->showCoverage());
    EXPECT_TRUE(picker->coverageHint().isEmpty());
    EXPECT_FALSE(tileTitled(*picker, "Rent").contains("badge"));
    // With one selected wallet there is no coverage question, so the tap can be run straight to
    // its end without waiting for a dialog.
    runTask(picker->runTapTile(indexOf(*picker, "Rent")));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->title(), QStringLiteral("Rent"));
    EXPECT_EQ(picker->coverageDialog(), nullptr);
    EXPECT_EQ(closes->count(), 1);
}

}  // namespace
