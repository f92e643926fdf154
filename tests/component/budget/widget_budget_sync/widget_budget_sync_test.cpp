/*
 * Runs the budget sync against a real backend and checks its two results: the figures held in
 * memory by latest() and the JSON text in WidgetStore that the widget reads. A counter connected
 * to latestChanged tells a sync that computed figures from one that was skipped or failed, and a
 * fixed clock lets a test step over the wait between syncs without sleeping. The sync object is
 * shared by the whole process, so the fixture resets it around each test. The last three tests
 * need none of this: they hand budgets straight to WidgetBudgetJson and look at the text that
 * comes back.
 */
#include <gtest/gtest.h>

#include "budget_fixture.h"
#include "component/budget/widget_budget_sync/widget_budget_sync.h"
#include "event_loop.h"
#include "kivo/util/async.h"
#include "component/budget/widget_budget_sync/widget_budget_json.h"
#include "log_capture.h"
#include "platform/widget_store/widget_keys.h"
#include "platform/widget_store/widget_store.h"
#include "widget_reload_listener.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The budget figures of the home card and the home-screen widget, computed from the
// fixture's budgets on a real backend.
class WidgetBudgetSyncTest : public BudgetPageTest {
protected:
    void SetUp() override {
        BudgetPageTest::SetUp();
        // A skip in the base SetUp() only leaves that function, so the derived one has to stop by
        // itself before it uses the backend.
        if (IsSkipped()) return;
        // The first test expects latest() to have no value before its first sync, so figures left
        // by an earlier test must be gone here.
        WidgetBudgetSync::instance().reset();
        WidgetStore::setGroupId(QStringLiteral("group.budget.test"));
        // The counter object is the context of the connection: when the fixture is destroyed the
        // connection ends with it, and the lambda is not called with a dead fixture.
        QObject::connect(&WidgetBudgetSync::instance(), &WidgetBudgetSync::latestChanged, &counter, [this] { ++runs; });
    }
    void TearDown() override {
        WidgetBudgetSync::instance().reset();
        BudgetPageTest::TearDown();
    }
    // The clock stands still at this time until the next call, so the wait between syncs depends
    // on the times given here and not on how long a test takes.
    void at(const QTime& time) { Clock::install(std::make_unique<FixedClock>(QDateTime(QDate(2025, 5, 20), time))); }
    // No figures and an empty list both give no titles, so a test that must tell them apart asks
    // latest().has_value().
    static QStringList titlesOfLatest() {
        QStringList titles;
        for (const auto& b : WidgetBudgetSync::instance().latest().value_or(QList<BudgetMultiCatInputStruct>()))
            titles << b.budgetTitle();
        return titles;
    }

    // The titles of the widget's list in the store, in its order.
    static QStringList widgetTitles() {
        // The stored order is kept as it is, which lets a test check the sorting. A missing key or
        // an empty text parses to an empty array and gives no titles.
        QStringList titles;
        const QString text = WidgetStore::instance().get(WidgetKeys::budgets).value_or(QString());
        for (const QJsonValue& b : QJsonDocument::fromJson(text.toUtf8()).array()) titles << b["title"].toString();
        return titles;
    }

    QObject counter;
    int runs = 0;  // syncs that computed figures
};

TEST_F(WidgetBudgetSyncTest, PublishesEveryBudgetAndWritesTheWidgetMostSpentFirstAtMostEvery45Seconds) {
    WidgetReloadListener host;
    ASSERT_TRUE(host.listen());
    // A reference, so that the comparison in waitUntil below sees lines that arrive after this
    // point.
    const QByteArray& reloads = host.lines();

    EXPECT_FALSE(WidgetBudgetSync::instance().latest().has_value()) << "nothing before the first sync";
    runTask(WidgetBudgetSync::instance().sync());
    EXPECT_EQ(titlesOfLatest().size(), 3);
    // Groceries 150 % of its budget, the pay goal 83 %, outings 24 %.
    EXPECT_EQ(widgetTitles(), (QStringList{"Groceries", "Pay goal", "Outings"}));
    EXPECT_TRUE(waitUntil([&] { return reloads == "DovraBudgetWidget\n"; }, 3000)) << reloads.toStdString();
    // Kept to compare with after the forced sync, which finds the same budgets and must leave the
    // time stamp alone.
    const QString updated = *WidgetStore::instance().get(WidgetKeys::budgetsUpdated);
    EXPECT_NE(updated, "0");

    at(QTime(12, 0, 30));
    runTask(WidgetBudgetSync::instance().sync());
    EXPECT_EQ(runs, 1) << "30 s after the last start an unforced sync does nothing";
    runTask(WidgetBudgetSync::instance().sync(true));
    EXPECT_EQ(runs, 2) << "a forced one runs";
    EXPECT_EQ(WidgetStore::instance().get(WidgetKeys::budgetsUpdated), updated) << "the same list is not written again";
    // The forced sync started at 12:00:30, so this is 60 s later and past the 45 s wait: an
    // unforced sync runs again.
    at(QTime(12, 1, 30));
    runTask(WidgetBudgetSync::instance().sync());
    EXPECT_EQ(runs, 3);
}

TEST_F(WidgetBudgetSyncTest, AForcedSyncDuringARunMakesItRunOnceMore) {
    // Started but not awaited, so the first run is still under way when the forced calls below
    // come in.
    startTask(WidgetBudgetSync::instance().sync(), QStringLiteral("[test]"));
    runTask(WidgetBudgetSync::instance().sync(true));  // arrives while the first reads
    runTask(WidgetBudgetSync::instance().sync(true));
    ASSERT_TRUE(waitUntil([&] { return runs == 2; }, 15000));
    // The condition is never true, so this just keeps the event loop going for 300 ms, time in
    // which an unwanted third run would show up in the counter.
    waitUntil([] { return false; }, 300);
    EXPECT_EQ(runs, 2) << "two forced calls during one run ask for one more run, not two";
}

TEST_F(WidgetBudgetSyncTest, AFailureKeepsTheLastFiguresAndLiftsTheWait) {
    runTask(WidgetBudgetSync::instance().sync());
    ASSERT_EQ(titlesOfLatest().size(), 3);
    LogCapture log;
    // The fault answers one request to this path with status 500 and is then used up, so the sync
    // at the end of the test reads normally.
    injectFault({{"path", "/rest/v1/budget_multi_wallet_flat_view"}, {"status", 500}, {"times", 1}});
    runTask(WidgetBudgetSync::instance().sync(true));
    EXPECT_EQ(log.withPrefix("[WidgetBudgetSync] Error syncing budgets: ").size(), 1) << log.all().join('\n').toStdString();
    EXPECT_EQ(titlesOfLatest().size(), 3) << "the last figures stay";
    EXPECT_EQ(widgetTitles().size(), 3);
    EXPECT_EQ(runs, 1);
    // The clock has not moved since the first sync, so the 45 s wait would still hold this one
    // back if the failure had not lifted it.
    runTask(WidgetBudgetSync::instance().sync());
    EXPECT_EQ(runs, 2) << "after a failure the next unforced sync runs at once";
}

TEST_F(WidgetBudgetSyncTest, ClearForgetsTheFiguresAndNoUserMeansNoSync) {
    runTask(WidgetBudgetSync::instance().sync());
    runTask(WidgetBudgetSync::instance().clear());
    EXPECT_FALSE(WidgetBudgetSync::instance().latest().has_value());
    EXPECT_EQ(WidgetStore::instance().get(WidgetKeys::budgets), "") << "empty, not \"[]\"";
    EXPECT_EQ(WidgetStore::instance().get(WidgetKeys::budgetsUpdated), "0");

    runTask(client->signOut());
    // Forced, so that the wait cannot be the reason why nothing happens; the missing user is.
    runTask(WidgetBudgetSync::instance().sync(true));
    EXPECT_FALSE(WidgetBudgetSync::instance().latest().has_value());
    EXPECT_EQ(WidgetStore::instance().get(WidgetKeys::budgets), "");
}

// The widget's budget objects, without a backend.
namespace {
// An amount or sum that is not given is never assigned, so the field stays unset and the fallbacks
// of the JSON code come into play.
BudgetMultiCatInputStruct budget(const QString& title, std::optional<double> amount, std::optional<double> spent) {
    BudgetMultiCatInputStruct b;
    b.budgetTitle = title;
    if (amount) b.budgetAmount = *amount;
    if (spent) b.inputSum = *spent;
    return b;
}
}  // namespace

TEST(WidgetBudgetJson, RatioOfSpentToAmount) {
    struct Case {
        std::optional<double> amount, spent;
        double ratio;
    };
    // Spending 12 of a budget of 0 counts as 1 instead of dividing by zero, and 0 of 0 is 0. The
    // ratio is not capped: 150 of 100 gives 1.5. With both values unset it is 0.
    for (const Case& c : {Case{0, 12, 1}, Case{0, 0, 0}, Case{100, 150, 1.5}, Case{200, 50, 0.25},
                          Case{std::nullopt, std::nullopt, 0}}) {
        const QJsonObject o =
            QJsonDocument::fromJson(WidgetBudgetJson::_toJson(budget("b", c.amount, c.spent), "$").toJson().toUtf8())
                .object();
        EXPECT_DOUBLE_EQ(o["ratio"].toDouble(), c.ratio) << c.amount.value_or(-1) << " " << c.spent.value_or(-1);
    }
}

TEST(WidgetBudgetJson, FieldsInOrderWithTheirFallbacks) {
    BudgetMultiCatInputStruct b = budget("Food", 100, 25);
    b.budgetId = 7;
    b.budgetRecurrence = QStringLiteral("Weekly");
    b.startDate = QDateTime::fromMSecsSinceEpoch(1000);
    // The exact text is compared, so the order of the keys counts too. The ratio is 25 / 100 =
    // 0.25, the recurrence is put in lower case, the start is in milliseconds since the epoch, and
    // the missing end becomes 0.
    EXPECT_EQ(WidgetBudgetJson::_toJson(b, "€").toJson(),
              R"({"id":7,"title":"Food","amount":100,"spent":25,"ratio":0.25,"symbol":"€","recurrence":"weekly",)"
              R"("wallet":"","start":1000,"end":0,"type":"Income"})");
    EXPECT_TRUE(WidgetBudgetJson::_toJson(budget("x", 1, 1), "").toJson().contains(R"("symbol":"$","recurrence":"monthly")"));
}

TEST(WidgetBudgetJson, AtMost25MostSpentFirstAndNoneIsAnEmptyList) {
    EXPECT_EQ(WidgetBudgetJson::listText({}, "$"), "[]");
    QList<BudgetMultiCatInputStruct> budgets;
    // Budget i has spent i of 100 and they are added least spent first, so the list has to be
    // sorted before it is cut: 29 down to 5 stay, 4 down to 0 drop out.
    for (int i = 0; i < 30; ++i) budgets << budget(QString::number(i), 100, i);
    const QJsonArray list = QJsonDocument::fromJson(WidgetBudgetJson::listText(budgets, "$").toUtf8()).array();
    ASSERT_EQ(list.size(), 25);
    EXPECT_EQ(list.first()["title"].toString(), "29");
    EXPECT_EQ(list.last()["title"].toString(), "5");
}
