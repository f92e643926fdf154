#include <gtest/gtest.h>

#include "budget_fixture.h"
#include "component/budget/widget_budget_sync/widget_budget_sync.h"
#include "log_capture.h"

// The budget figures of the home card and the home-screen widget, computed from the
// fixture's budgets on a real backend.
class WidgetBudgetSyncTest : public BudgetPageTest {
protected:
    void SetUp() override {
        BudgetPageTest::SetUp();
        if (IsSkipped()) return;
        WidgetBudgetSync::instance().reset();
        WidgetBudgetSync::instance().setWidgetWriter([this](QList<BudgetMultiCatInputStruct> budgets) -> QCoro::Task<void> {
            QStringList titles;
            for (const auto& b : budgets) titles << b.budgetTitle();
            written << titles;
            co_return;
        });
    }
    void TearDown() override {
        WidgetBudgetSync::instance().reset();
        BudgetPageTest::TearDown();
    }
    void at(const QTime& time) { Clock::install(std::make_unique<FixedClock>(QDateTime(QDate(2025, 5, 20), time))); }
    static QStringList titlesOfLatest() {
        QStringList titles;
        for (const auto& b : WidgetBudgetSync::instance().latest().value_or(QList<BudgetMultiCatInputStruct>()))
            titles << b.budgetTitle();
        return titles;
    }

    QList<QStringList> written;
};

TEST_F(WidgetBudgetSyncTest, PublishesEveryBudgetAndWritesTheWidgetMostSpentFirstAtMostEvery45Seconds) {
    EXPECT_FALSE(WidgetBudgetSync::instance().latest().has_value()) << "nothing before the first sync";
    runTask(WidgetBudgetSync::instance().sync());
    EXPECT_EQ(titlesOfLatest().size(), 3);
    ASSERT_EQ(written.size(), 1);
    // Groceries 150 % of its budget, the pay goal 83 %, outings 24 %.
    EXPECT_EQ(written[0], (QStringList{"Groceries", "Pay goal", "Outings"}));

    at(QTime(12, 0, 44));
    runTask(WidgetBudgetSync::instance().sync());
    EXPECT_EQ(written.size(), 1) << "within 45 s of the last start an unforced sync does nothing";
    runTask(WidgetBudgetSync::instance().sync(true));
    EXPECT_EQ(written.size(), 2) << "a forced one runs";
    at(QTime(12, 1, 30));
    runTask(WidgetBudgetSync::instance().sync());
    EXPECT_EQ(written.size(), 3);
}

TEST_F(WidgetBudgetSyncTest, AFailureKeepsTheLastFiguresAndLiftsTheWait) {
    runTask(WidgetBudgetSync::instance().sync());
    ASSERT_EQ(titlesOfLatest().size(), 3);
    LogCapture log;
    injectFault({{"path", "/rest/v1/budget_multi_wallet_flat_view"}, {"status", 500}, {"times", 1}});
    runTask(WidgetBudgetSync::instance().sync(true));
    EXPECT_EQ(log.withPrefix("[WidgetBudgetSync] Error syncing budgets: ").size(), 1) << log.all().join('\n').toStdString();
    EXPECT_EQ(titlesOfLatest().size(), 3) << "the last figures stay";
    EXPECT_EQ(written.size(), 1);
    runTask(WidgetBudgetSync::instance().sync());
    EXPECT_EQ(written.size(), 2) << "after a failure the next unforced sync runs at once";
}

TEST_F(WidgetBudgetSyncTest, ClearForgetsTheFiguresAndNoUserMeansNoSync) {
    runTask(WidgetBudgetSync::instance().sync());
    runTask(WidgetBudgetSync::instance().clear());
    EXPECT_FALSE(WidgetBudgetSync::instance().latest().has_value());
    ASSERT_EQ(written.size(), 2);
    EXPECT_TRUE(written[1].isEmpty()) << "the widget's list is emptied";

    runTask(client->signOut());
    runTask(WidgetBudgetSync::instance().sync(true));
    EXPECT_FALSE(WidgetBudgetSync::instance().latest().has_value());
    EXPECT_EQ(written.size(), 2);
}
