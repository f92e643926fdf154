/*
 * Loads the home page's budget card on its own and checks it against budgets stored in the
 * backend. Each budget is written with its category, links and spending; WidgetBudgetSync then
 * computes the figures, and the card draws from that result. FFAppState decides whether the card
 * shows at all, through the home switch and the selected wallets. New rows therefore need another
 * sync before the card can change, while app state changes act at once.
 */
#include <gtest/gtest.h>

#include "../home_cards_fixture.h"
#include "app_pages/home/home_budget_card/home_budget_card_widget_state.h"

namespace {

// Budgets of the user's wallet on the real backend, each with a category and this
// month's spending, as the budget sync computes them.
class HomeBudgetCardTest : public HomeCardsTest {
protected:
    static constexpr const char* kCardUrl = "qrc:/qt/qml/Dovra/app_pages/home/home_budget_card/HomeBudgetCardWidget.qml";

    void SetUp() override {
        HomeCardsTest::SetUp();
        if (IsSkipped()) return;
        wallet = newWallet("Main");
        // The wallet has to be selected, because the card stays hidden while the selection is
        // empty.
        FFAppState::instance().setCurrentWalletIdList({wallet});
    }
    // Writes a budget with what the sync needs to count its spending: a category of its own, the
    // links to wallet and category, and an entry dated today. With spent at 0 no entry is written.
    void addBudget(const QString& title, double amount, double spent, const QString& type = "Expense") {
        const qint64 category = newCategory(wallet, title, type);
        const QDate today = QDate::currentDate();
        const qint64 id = insert("budget", {{"title", title}, {"amount", amount}, {"recurrence", "monthly"},
                                            {"start_date", QDate(today.year() - 1, today.month(), 1).toString(Qt::ISODate) + "T00:00:00"},
                                            {"user_id", userId}, {"wallet_id", wallet}});
        insert("budget_wallet_links", {{"budget_id", id}, {"wallet_id", wallet}});
        insert("budget_category_links", {{"budget_id", id}, {"category_id", category}});
        if (spent > 0) addEntry(title + " spending", spent, wallet, category, today, type);
    }
    HomeBudgetCardWidgetState* openCard() {
        // Syncs before loading, so that the card has its budgets from the first draw and the tests
        // can check it without a wait.
        runTask(WidgetBudgetSync::instance().sync(true));
        page = std::make_unique<QmlTestHelper>();
        EXPECT_TRUE(page->load(QString::fromLatin1(kCardUrl))) << page->errors().toStdString();
        return page->root()->property("cardState").value<HomeBudgetCardWidgetState*>();
    }
    QStringList rowTitles(HomeBudgetCardWidgetState* card) {
        QStringList out;
        for (const QVariant& row : card->rows()) out << row.toMap().value("title").toString();
        return out;
    }
    // An index past the end gives an empty map instead of a failure.
    QVariantMap row(HomeBudgetCardWidgetState* card, int i) { return card->rows().value(i).toMap(); }

    qint64 wallet = 0;
};

}  // namespace

TEST_F(HomeBudgetCardTest, MostSpentFirstThreeLinesAndTheCountInTheLink) {
    // Added in a different order from the expected one, so the list can only match if it is sorted
    // by the share spent: 120%, 90%, 50%.
    addBudget("Half", 100, 50);
    addBudget("Over", 100, 120);
    addBudget("Near", 100, 90);
    HomeBudgetCardWidgetState* card = openCard();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->shown());
    EXPECT_EQ(rowTitles(card), (QStringList{"Over", "Near", "Half"}));
    EXPECT_EQ(card->linkText(), "See all");
    EXPECT_EQ(row(card, 0).value("status").toString(), "error");
    EXPECT_EQ(row(card, 0).value("remainingText").toString(), "$20 over");
    EXPECT_TRUE(row(card, 0).value("remainingIsError").toBool());
    EXPECT_EQ(row(card, 1).value("status").toString(), "warning");
    EXPECT_EQ(row(card, 1).value("remainingText").toString(), "$10 left");
    EXPECT_EQ(row(card, 1).value("spentText").toString(), "$90 of $100");
    EXPECT_EQ(row(card, 2).value("status").toString(), "success");
    // 120 of 100 would be 1.2; the bar's value stops at 1.0 and the excess shows only in the text.
    EXPECT_DOUBLE_EQ(row(card, 0).value("progress").toDouble(), 1.0);
    EXPECT_FALSE(row(card, 0).value("daysText").toString().isEmpty());
    EXPECT_TRUE(page->findShown("budgetCardRow_2"));

    // At 10% this one ranks fourth and gets no line. The income budget is counted too, so the link
    // goes from no number with three budgets to 5.
    addBudget("Quiet", 100, 10);
    addBudget("Pay", 1000, 0, "Income");
    // The same card object is checked afterwards: it takes over the new sync result without being
    // loaded again.
    runTask(WidgetBudgetSync::instance().sync(true));
    EXPECT_EQ(rowTitles(card), (QStringList{"Over", "Near", "Half"}));
    EXPECT_EQ(card->linkText(), "See all 5");
    EXPECT_FALSE(page->findShown("budgetCardRow_3"));

    // The switch and the selection redraw it at once.
    FFAppState::instance().update([] { FFAppState::instance().setHomeShowBudgets(false); });
    EXPECT_FALSE(card->shown());
    EXPECT_FALSE(page->root()->isVisible());
    FFAppState::instance().update([] { FFAppState::instance().setHomeShowBudgets(true); });
    // Shows that an empty selection hides the card even with the switch on; selecting the wallet
    // brings it back without a new sync.
    FFAppState::instance().update([] { FFAppState::instance().setCurrentWalletIdList({}); });
    EXPECT_FALSE(card->shown());
    FFAppState::instance().update([&] { FFAppState::instance().setCurrentWalletIdList({wallet}); });
    EXPECT_TRUE(card->shown());

    LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("es")));
    EXPECT_EQ(card->linkText(), "Ver los 5");
    EXPECT_EQ(row(card, 1).value("remainingText").toString(), "Quedan $10");
}

// Before the first sync, and with no budgets, there is no card at all.
TEST_F(HomeBudgetCardTest, NoCardWithoutBudgets) {
    // Loaded without openCard(), because that would sync first and skip the state being tested.
    page = std::make_unique<QmlTestHelper>();
    ASSERT_TRUE(page->load(QString::fromLatin1(kCardUrl)));
    auto* card = page->root()->property("cardState").value<HomeBudgetCardWidgetState*>();
    EXPECT_FALSE(card->shown());
    // A height of 0 keeps the hidden card from leaving a gap in the layout.
    EXPECT_EQ(page->root()->implicitHeight(), 0);
    runTask(WidgetBudgetSync::instance().sync(true));
    // Proves that the sync has delivered a result, so the card now stays hidden for lack of
    // budgets and not because it is still waiting.
    ASSERT_TRUE(WidgetBudgetSync::instance().latest());
    EXPECT_FALSE(card->shown());
}
