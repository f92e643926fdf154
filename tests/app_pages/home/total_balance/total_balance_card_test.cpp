#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

#include "../home_cards_fixture.h"
#include "repositories/goal_repository.h"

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
    // A drag from the right of the line to its left in small steps, as a finger moves;
    // gives how far the period section followed it.
    qreal dragLeft(HomePageWidgetState* home, QQuickItem* line, int distance) {
        const QPoint start = line->mapToScene(QPointF(line->width() - 10, line->height() / 2)).toPoint();
        qreal followed = 0;
        QTest::mousePress(page->window(), Qt::LeftButton, Qt::NoModifier, start);
        for (int step = 1; step <= 20; ++step) {
            QTest::mouseMove(page->window(), start - QPoint(distance * step / 20, 0), 16);
            followed = std::max(followed, std::abs(home->swipe()->swipeOffset()));
        }
        QTest::mouseRelease(page->window(), Qt::LeftButton, Qt::NoModifier, start - QPoint(distance, 0), 16);
        page->settle(1200);
        return followed;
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

    runTask(repos().goals().insertSavings({{"title", "Car"}, {"type", "one-off"}, {"user_id", userId},
                                                   {"currency_code", "EUR"}, {"currency_symbol", "€"}}));
    EXPECT_TRUE(waitUntil([&] { return lineTexts(card->savingsRow()) == (QStringList{"$40", "€0"}); }));
    const int afterGoal = card->savingsReads();
    addEntry("Lunch", 5, cash, newCategory(cash, "Food"));
    EXPECT_TRUE(waitUntil([&] { return card->savingsReads() == afterGoal + 1; }));
}

// Two currencies need more than the card's width at the demo user's balances: the line
// scrolls sideways to show the last amount whole, and drags on it stay its own, also
// once it is at its end, so they never turn the period as a drag elsewhere does. A
// line that fits leaves a drag to the period swipe.
TEST_F(TotalBalanceCardTest, ALongLineScrollsSidewaysAndKeepsItsDrags) {
    addWallet("Savings account", {{"initial_balance", 29312.03}});
    addWallet("Euro wallet", {{"currency_code", "EUR"}, {"currency_symbol", "€"}, {"initial_balance", 4600.5}});
    HomePageWidgetState* home = openSynced(4);
    ASSERT_TRUE(home);
    TotalBalanceCardState* card = home->totalBalance();
    ASSERT_TRUE(waitUntil([&] {
        return card->showSavings() && lineTexts(card->balanceRow()) == (QStringList{"$29,462.03", "€4,600.5"});
    }, 10000));
    page->settle(300);
    QQuickItem* line = page->findShown("totalBalanceLine");
    ASSERT_TRUE(line);
    const qreal end = line->property("contentWidth").toReal() - line->width();
    ASSERT_GT(end, 0) << "the line overflows at this width";
    const QDateTime month = FFAppState::instance().selectedMonthState().value_or(QDateTime());
    QQuickItem* savings = page->findShown("savingsLine");
    ASSERT_TRUE(savings);
    EXPECT_GT(dragLeft(home, savings, 60), 50) << "the one amount of the savings fits";
    EXPECT_EQ(dragLeft(home, line, 150), 0);
    EXPECT_NEAR(line->property("contentX").toReal(), end, 0.5) << "scrolled to its end";
    QQuickItem* last = nullptr;
    std::function<void(QQuickItem*)> findLast = [&](QQuickItem* at) {
        if (at->objectName() == "amountRowText" && at->property("text").toString() == "€4,600.5") last = at;
        for (QQuickItem* child : at->childItems()) findLast(child);
    };
    findLast(line);
    ASSERT_TRUE(last);
    const QRectF shown = last->mapRectToItem(line, QRectF(0, 0, last->width(), last->height()));
    EXPECT_GE(shown.left(), 0);
    EXPECT_LE(shown.right(), line->width() + 0.5) << "the last amount shows whole";

    EXPECT_EQ(dragLeft(home, line, 250), 0) << "a drag on the line at its end";
    EXPECT_NEAR(line->property("contentX").toReal(), end, 0.5) << "it stays at its end";
    EXPECT_EQ(FFAppState::instance().selectedMonthState().value_or(QDateTime()), month) << "the period stays";
}
