#include <gtest/gtest.h>

#include <algorithm>

#include "app_pages/budget/budget_transaction/budget_transaction_widget_state.h"
#include "budget_fixture.h"
#include "restartable_backend.h"

// A budget card of the list opens the budget's transactions for the card's period;
// the arrows step whole months from the budget's anchor.
class BudgetTransactionPageTest : public BudgetPageTest {
protected:
    static constexpr const char* kTransactionsUrl =
        "qrc:/qt/qml/Dovra/app_pages/budget/budget_transaction/BudgetTransactionWidget.qml";

    // Opens the list, taps the budget's card and loads the page the router opened.
    BudgetTransactionWidgetState* openFromList(qint64 budgetId) {
        BudgetWidgetState* list = open();
        const auto& records = list->records();
        const auto it = std::find_if(records.begin(), records.end(), [&](const auto& r) { return r.budgetId() == budgetId; });
        list->tapCard(int(it - records.begin()));
        EXPECT_EQ(router->top()->routeName(), "BudgetTransaction");
        const QVariantMap properties = router->top()->pageProperties();
        transactions = std::make_unique<QmlTestHelper>();
        EXPECT_TRUE(transactions->load(kTransactionsUrl, properties)) << transactions->errors().toStdString();
        auto* state = transactions->root()->property("pageState").value<BudgetTransactionWidgetState*>();
        EXPECT_TRUE(waitUntil([&] { return state->hasAnswer(); }));
        return state;
    }
    QStringList items(BudgetTransactionWidgetState* s) {
        QStringList out;
        for (const auto& e : s->rows()) out.append(e.item);
        return out;
    }
    bool answered(BudgetTransactionWidgetState* s, const QStringList& expected) {
        return waitUntil([&] { return items(s) == expected; });
    }

    std::unique_ptr<QmlTestHelper> transactions;
};

TEST_F(BudgetTransactionPageTest, StepsPeriodsAndOpensARow) {
    BudgetTransactionWidgetState* s = openFromList(groceries);
    ASSERT_TRUE(answered(s, {"Deli", "Market"})) << "both wallets, newest first";
    EXPECT_EQ(s->periodText(), "May 1, 2025 - May 31, 2025");
    EXPECT_EQ(s->spentText(), "$150");
    EXPECT_EQ(s->budgetText(), "$100");
    EXPECT_EQ(s->percentText(), "150%");
    EXPECT_TRUE(s->over());
    transactions->settle(600);
    ASSERT_TRUE(transactions->saveScreenshot(testScreenshotPath("budget/transactions_en.png")));

    s->previousPeriod();
    ASSERT_TRUE(answered(s, {"April market"}));
    EXPECT_EQ(s->periodText(), "Apr 1, 2025 - Apr 30, 2025");
    s->nextPeriod();
    s->nextPeriod();
    ASSERT_TRUE(answered(s, {}));
    EXPECT_EQ(s->periodText(), "Jun 1, 2025 - Jun 30, 2025");
    EXPECT_EQ(s->percentText(), "0%");
    EXPECT_FALSE(s->over());

    s->previousPeriod();
    ASSERT_TRUE(answered(s, {"Deli", "Market"}));
    LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("fr")));
    transactions->settle(600);
    ASSERT_TRUE(transactions->saveScreenshot(testScreenshotPath("budget/transactions_fr.png")));

    ASSERT_TRUE(waitUntil([&] {
        s->tapRow(0);
        return router->top()->routeName() == "EditTransaction";
    }));
}

// The period's last day counts to its end: an entry on the evening of 31 May counts on
// the budget's card and shows on its transactions page; one at midnight after does not.
TEST_F(BudgetTransactionPageTest, ThePeriodsLastDayCountsWhole) {
    addEntry("Late market", 40, "2025-05-31T21:00:00", food);
    addEntry("June market", 7, "2025-06-01T00:00:00", food);
    BudgetTransactionWidgetState* s = openFromList(groceries);
    auto* list = page->root()->property("pageState").value<BudgetWidgetState*>();
    const auto& records = list->records();
    const auto card = std::find_if(records.begin(), records.end(), [&](const auto& r) { return r.budgetId() == groceries; });
    ASSERT_NE(card, records.end());
    EXPECT_EQ(card->inputSum(), 190);
    ASSERT_TRUE(answered(s, {"Late market", "Deli", "Market"}));
    EXPECT_EQ(s->spentText(), "$190");
}

namespace {

class BudgetTransactionRestartTest : public RestartableBackend<BudgetTransactionPageTest> {};

}  // namespace

// Transactions read from the backend: stepped to another period while the backend is
// down, the page shows the failure with its retry, not the rows of the period it left
// under the new dates; with the backend back, the retry shows the new period's rows.
TEST_F(BudgetTransactionRestartTest, AStepWhileTheBackendIsDownShowsTheFailureNotTheOldRows) {
    readTransactionsFromBackend();
    BudgetTransactionWidgetState* s = openFromList(groceries);
    ASSERT_TRUE(answered(s, {"Deli", "Market"}));

    stopBackend();
    s->previousPeriod();
    EXPECT_EQ(s->periodText(), "Apr 1, 2025 - Apr 30, 2025");
    ASSERT_TRUE(waitUntil([&] { return s->failed(); }, 20000));
    EXPECT_FALSE(s->hasAnswer());
    EXPECT_TRUE(s->rows().isEmpty());
    EXPECT_EQ(s->spentText(), "$0");
    transactions->settle(300);
    EXPECT_TRUE(transactions->findShown("budgetTransactionRetry"));
    ASSERT_TRUE(transactions->saveScreenshot(testScreenshotPath("budget/transactions_step_offline.png")));

    ASSERT_TRUE(startBackendAgain()) << backend.output().toStdString();
    s->retry();
    ASSERT_TRUE(answered(s, {"April market"}));
    EXPECT_TRUE(s->hasAnswer());
    EXPECT_FALSE(s->failed());
    EXPECT_EQ(s->periodText(), "Apr 1, 2025 - Apr 30, 2025");
}

// Transactions read locally: the step reads the local copy, as every other reader of
// them does, and shows the new period's rows with the backend down.
TEST_F(BudgetTransactionRestartTest, AStepWhileTheBackendIsDownReadsTheLocalCopy) {
    BudgetTransactionWidgetState* s = openFromList(groceries);
    ASSERT_TRUE(answered(s, {"Deli", "Market"}));
    stopBackend();
    s->previousPeriod();
    ASSERT_TRUE(answered(s, {"April market"}));
    EXPECT_FALSE(s->failed());
    EXPECT_EQ(s->periodText(), "Apr 1, 2025 - Apr 30, 2025");
}
