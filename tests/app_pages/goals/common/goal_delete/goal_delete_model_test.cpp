/*
 * Calls runDelete on the goal and record delete models directly, with no dialog on screen, then
 * reads the toast, the deleting flag, the router and the backend row to see how the call ended.
 * The first test makes the backend refuse one DELETE per model, and the second overlaps two calls
 * on a single model. Both push a list page and an edit page beforehand, because a delete that
 * succeeds closes the page under the dialog, so the route left on top tells the two outcomes
 * apart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app_pages/goals/common/confirm_delete_savings_debt_goal/confirm_delete_savings_debt_goal_model.h"
#include "app_pages/goals/common/confirm_delete_savings_debt_record/confirm_delete_savings_debt_record_model.h"
#include "savings_fixture.h"

// What the goal delete dialogs share, against dovra-backend: a delete runs once at a
// time, and a refused one is told (a loan's with "Failed to delete:" and the reason),
// leaves the row and lets Confirm be tapped again.
namespace {

using GoalKind = ConfirmDeleteSavingsDebtGoalModel::Kind;

class GoalDeleteModelTest : public SavingsPageTest {};

TEST_F(GoalDeleteModelTest, ARefusedDeleteIsToldAndLeavesTheRow) {
    const qint64 goal = newGoal("Holiday", "one-off", 300).value("id").toInteger();
    const qint64 loan = http->insert("loan", {{"principal_amount", 100}, {"wallet_id", wallet}, {"user_id", userId}},
                                     user()).value("id").toInteger();
    const qint64 record = deposit(goal, 10, "2025-03-01T09:00:00").first();

    // The model is a factory, so it is built inside the loop, under that case's trace, and belongs
    // to one pass. The table name serves twice: for the path of the fault and for counting the row
    // afterwards.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<GoalDeleteModel>()> model;
        QString table;
        qint64 id;
        bool toldWithReason;
    };
    const Case cases[] = {
        {"savings goal",
         [&] {
             auto m = std::make_unique<ConfirmDeleteSavingsDebtGoalModel>();
             // No kind is set here, so this case also relies on savings being the kind the model
             // starts with.
             m->setRow({{"id", goal}, {"title", "Holiday"}});
             return std::unique_ptr<GoalDeleteModel>(std::move(m));
         },
         "savings", goal, false},
        {"loan",
         [&] {
             auto m = std::make_unique<ConfirmDeleteSavingsDebtGoalModel>();
             m->setKind(GoalKind::Loan);
             m->setRow({{"id", loan}, {"counterparty_name", "Sam"}});
             return std::unique_ptr<GoalDeleteModel>(std::move(m));
         },
         "loan", loan, true},
        {"savings record",
         [&] {
             auto m = std::make_unique<ConfirmDeleteSavingsDebtRecordModel>();
             m->setRecord({{"id", record}});
             return std::unique_ptr<GoalDeleteModel>(std::move(m));
         },
         "input", record, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<GoalDeleteModel> model = c.model();
        router->pushNamed(QStringLiteral("Savings"));
        router->pushNamed(QStringLiteral("EditSavingsGoal"));
        injectFault({{"path", "/rest/v1/" + c.table}, {"method", "DELETE"}, {"status", 500}, {"times", 1}});
        // Taken before the delete, since the presenter outlives each case: a changed id proves a
        // new toast even when its text equals the previous one.
        const int toasts = AppPresenter::instance().toastId();
        EXPECT_FALSE(runTask(model->runDelete()));
        EXPECT_NE(AppPresenter::instance().toastId(), toasts);
        // Compared with the flag rather than just expected, so the savings goal and the record
        // fail if they start to show the prefix.
        EXPECT_EQ(AppPresenter::instance().toastMessage().startsWith("Failed to delete: "), c.toldWithReason)
            << AppPresenter::instance().toastMessage().toStdString();
        EXPECT_FALSE(model->deleting()) << "Confirm can be tapped again";
        EXPECT_EQ(router->top()->routeName(), "EditSavingsGoal") << "the page under the dialog stays";
        EXPECT_EQ(backendCount(c.table + "?id=eq." + QString::number(c.id)), 1);
        // Two pops undo this pass's two pushes, so the next case starts from the same stack.
        router->safePop();
        router->safePop();
    }
}

TEST_F(GoalDeleteModelTest, ASecondConfirmWhileDeletingDoesNothing) {
    const qint64 goal = newGoal("Holiday", "one-off", 300).value("id").toInteger();
    router->pushNamed(QStringLiteral("Savings"));
    router->pushNamed(QStringLiteral("EditSavingsGoal"));
    ConfirmDeleteSavingsDebtGoalModel model;
    model.setRow({{"id", goal}, {"title", "Holiday"}});
    int deleted = 0;
    QObject::connect(&model, &GoalDeleteModel::deleted, [&] { ++deleted; });

    // Started but not awaited: a QCoro task runs at once up to its first suspension, so the flag
    // is already up on the next line and the second call meets a delete in flight.
    QCoro::Task<bool> first = model.runDelete();
    EXPECT_TRUE(model.deleting());
    EXPECT_FALSE(runTask(model.runDelete()));
    EXPECT_TRUE(runTask(std::move(first)));
    EXPECT_FALSE(model.deleting());
    EXPECT_EQ(deleted, 1);
    // Of the two routes pushed, one pop leaves Savings on top; a second would have removed it too.
    EXPECT_EQ(router->top()->routeName(), "Savings") << "one page closed, not two";
    EXPECT_EQ(backendCount("savings?id=eq." + QString::number(goal)), 0);
}

}  // namespace
