#include <gtest/gtest.h>

#include "../home_cards_fixture.h"
#include "repositories/linked_record_repository.h"

namespace {

class TotalBalanceCardTest : public HomeCardsTest {
protected:
    void SetUp() override {
        HomeCardsTest::SetUp();
        if (IsSkipped()) return;
        addProfile();
        cash = addWallet("Cash", {{"initial_balance", 100}});
        bank = addWallet("Bank", {{"initial_balance", 50}});
        goal = insert("savings", {{"title", "Trip"}, {"type", "one-off"}, {"user_id", userId}, {"currency_code", "USD"},
                                  {"currency_symbol", "$"}});
        insert("input", {{"item", "Trip"}, {"amount", 40}, {"type", "Savings"}, {"savings_id", goal}, {"user_id", userId},
                         {"date", QDate::currentDate().toString(Qt::ISODate)}});
    }
    QStringList lineTexts(const QVariantMap& row) {
        QStringList out;
        for (const QVariant& e : row.value("entries").toList()) out << e.toMap().value("text").toString();
        return out;
    }
    // Restarts the app state from what it stored and opens the page again.
    HomePageWidgetState* restart() {
        page.reset();
        FFAppState::install(FFAppState::createFresh());
        runTask(FFAppState::instance().initializePersistedState());
        return openSynced(2);
    }
    qint64 cash = 0, bank = 0, goal = 0;
};

}  // namespace

TEST_F(TotalBalanceCardTest, LinesFollowTheirSwitchesAtOnceAndAfterARestart) {
    HomePageWidgetState* home = openSynced(2);
    ASSERT_TRUE(home);
    TotalBalanceCardState* card = home->totalBalance();
    ASSERT_TRUE(waitUntil([&] { return card->showSavings(); }, 10000));
    EXPECT_TRUE(card->showBalance());
    EXPECT_EQ(lineTexts(card->balanceRow()), QStringList{"$150"});
    EXPECT_EQ(lineTexts(card->savingsRow()), QStringList{"$40"});
    EXPECT_TRUE(page->findShown("totalBalanceLine"));

    FFAppState::instance().update([] { FFAppState::instance().setShowTotalBalance(false); });
    page->settle();
    EXPECT_FALSE(page->findShown("totalBalanceLine"));
    EXPECT_TRUE(page->findShown("savingsLine"));

    home = restart();
    ASSERT_TRUE(home);
    card = home->totalBalance();
    ASSERT_TRUE(waitUntil([&] { return card->showSavings(); }, 10000));
    EXPECT_FALSE(card->showBalance());
    EXPECT_FALSE(page->findShown("totalBalanceLine"));

    FFAppState::instance().update([] { FFAppState::instance().setShowSavings(false); });
    page->settle();
    EXPECT_FALSE(page->findShown("totalBalanceCard")) << "neither line: no card";
}

// A locked wallet stays out of the total until it is opened in this run; a credit
// card never counts.
TEST_F(TotalBalanceCardTest, LockedWalletsStayOutUntilOpened) {
    const qint64 secret = addWallet("Secret", {{"initial_balance", 1000}});
    addWallet("Card", {{"type", "credit"}, {"credit_limit", 500}, {"initial_balance", -80}});
    lockWallet(secret);
    HomePageWidgetState* home = openSynced(4);
    ASSERT_TRUE(home);
    TotalBalanceCardState* card = home->totalBalance();
    ASSERT_TRUE(waitUntil([&] { return card->showBalance() && lineTexts(card->balanceRow()) == QStringList{"$150"}; }, 10000));
    installAuthentication(FakeDeviceAuthentication::Answer::Yes);
    home->tapWalletCard(indexOf(home, secret));
    EXPECT_TRUE(waitUntil([&] { return lineTexts(card->balanceRow()) == QStringList{"$1,150"}; }));
}

// The goals are read when the page opens, on a pull, back on top and after the app's
// own writes, not at a redraw.
TEST_F(TotalBalanceCardTest, SavingsAreReadOnOpeningPullReturnAndOwnWrites) {
    HomePageWidgetState* home = openSynced(2);
    ASSERT_TRUE(home);
    TotalBalanceCardState* card = home->totalBalance();
    ASSERT_TRUE(waitUntil([&] { return card->showSavings(); }, 10000));
    const int opened = card->savingsReads();
    EXPECT_EQ(opened, 1);
    home->periodSheetClosed();
    FFAppState::instance().update();
    EXPECT_EQ(card->savingsReads(), opened);

    home->refresh();
    ASSERT_TRUE(waitUntil([&] { return !home->refreshing(); }));
    EXPECT_EQ(card->savingsReads(), opened + 1);

    router->pushNamed("Budget");
    QCoreApplication::processEvents();
    router->pop();
    EXPECT_TRUE(waitUntil([&] { return card->savingsReads() == opened + 2; }));

    runTask(repos().linkedRecords().insertSavings({{"title", "Car"}, {"type", "one-off"}, {"user_id", userId},
                                                   {"currency_code", "EUR"}, {"currency_symbol", "€"}}));
    EXPECT_TRUE(waitUntil([&] { return lineTexts(card->savingsRow()) == (QStringList{"$40", "€0"}); }));
    const int afterGoal = card->savingsReads();
    addEntry("Lunch", 5, cash, newCategory(cash, "Food"));
    EXPECT_TRUE(waitUntil([&] { return card->savingsReads() == afterGoal + 1; }));
}
