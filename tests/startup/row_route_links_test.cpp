#include <gtest/gtest.h>

#include "log_capture.h"
#include "startup/route_table.h"

// A page that works on a row the app hands it never opens from a link from outside,
// which can carry none: it would show an empty form. The route table marks them.
namespace {

class RowRouteLinksTest : public ::testing::Test {
protected:
    void SetUp() override {
        notifier.update(SignInState::user(QStringLiteral("u-1")));
        router = createRouter(notifier);
        router->go(QStringLiteral("/homePage"));
    }
    QString topName() const { return router->top()->routeName(); }

    AppStateNotifier notifier;
    std::unique_ptr<AppRouter> router;
};

TEST_F(RowRouteLinksTest, RecordPagesNeverOpenFromOutsideWithOrWithoutValues) {
    const QStringList refused{
        "/addChallengeRecord",          "/editChallengeRecord?fromChallenge=true", "/challengeDetail",
        "/editChallenge",               "/addDebtRecord",                          "/editDebtRecord",
        "/debtDetail",                  "/editDebtClearance",                      "/loanDetail",
        "/editLoan",                    "/addLoanPayment",                         "/editLoanPayment",
        "/addSavingsTransaction",       "/editSavingsRecord",                      "/editSavingsGoal",
        "/savingsDetailOneOff",         "/savingsDetailRecurring",                 "/editTransaction",
        "/editTransfer",                "/editBudget",                             "/budgetTransaction",
        "/budgetwithAIOutcome",         "/editRecurringTransaction",               "/walletSettings?fromHomePage=true",
        "/walletDetailsEdit",           "/categoryDetail",                         "/categoryTransaction",
        "/subcategoryTransaction"};
    LogCapture log;
    for (const QString& link : refused) {
        EXPECT_FALSE(router->openOutsideLink(link)) << link.toStdString();
        EXPECT_EQ(topName(), "HomePage") << link.toStdString();
    }
    EXPECT_TRUE(log.contains("refused a link to /addChallengeRecord: the page opens only from inside the app"));

    // Pages that start from nothing still open, with their plain values.
    for (const auto& [link, name] : QList<std::pair<QString, QString>>{{"/addTransactionChatMode?walletId=7", "AddTransactionChatMode"},
                                                                      {"/createChallenge", "CreateChallenge"},
                                                                      {"/createBudget", "CreateBudget"},
                                                                      {"/challenge", "Challenge"},
                                                                      {"/budget", "Budget"}}) {
        EXPECT_TRUE(router->openOutsideLink(link)) << link.toStdString();
        EXPECT_EQ(topName(), name);
    }
    // Inside the app the page opens as before.
    router->go(QStringLiteral("/debtDetail"));
    EXPECT_EQ(topName(), "DebtDetail");
}

// Every page that takes one row is marked: a new one cannot be forgotten.
TEST_F(RowRouteLinksTest, EveryRouteTakingOneRowIsMarked) {
    int marked = 0;
    for (const FFRoute& route : router->root().routes) {
        if (route.worksOnRow) ++marked;
        for (const RouteParamSpec& spec : route.params) {
            if (spec.kind == ParamType::SupabaseRow && !spec.isList)
                EXPECT_TRUE(route.worksOnRow) << route.name.toStdString() << " takes the row " << spec.name.toStdString();
        }
    }
    EXPECT_EQ(marked, 28);
}

}  // namespace
