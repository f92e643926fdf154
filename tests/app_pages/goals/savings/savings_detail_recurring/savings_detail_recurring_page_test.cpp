/*
 * Drives the detail page's real QML through its state object, with goals and deposits written to
 * the backend first. The period travels through FFAppState: open() puts it there before the page
 * loads, and the chevrons and a tapped list row write a new one back, so the tests read both the
 * page state and the app state. Reads are asynchronous, so each stage check comes after a wait.
 * The router runs beside the loaded page and shows where an action would lead.
 */
#include <gtest/gtest.h>

#include <QUrlQuery>

#include "app_pages/goals/savings/savings_detail_recurring/savings_detail_recurring_widget_state.h"
#include "app_pages/transactions/transaction/transaction_widget_state.h"
#include "savings_fixture.h"

// The recurring goal's detail page against dovra-backend, on Wednesday 12 March 2025:
// the period the app state names with its deposits (the last day in full), the
// navigator's steps, the period's figures beside the all-time total, the page a list
// row of a goal's leg opens, a goal that is gone, and a failed read with its retry.
namespace {

// Used to load the page and also compared with the URL the router gives after a list row is
// tapped.
const QString kDetailUrl =
    QStringLiteral("qrc:/qt/qml/Dovra/app_pages/goals/savings/savings_detail_recurring/SavingsDetailRecurringWidget.qml");
const QString kTabUrl = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/transactions/transaction/TransactionWidget.qml");
using Stage = SavingsDetailRecurringWidgetState::Stage;

// Midnight in local time, the form in which the period start is set and compared here.
QDateTime at(int year, int month, int day) { return QDateTime(QDate(year, month, day), QTime(0, 0)); }

class SavingsDetailRecurringTest : public SavingsPageTest {
protected:
    // The period start has to be set before the page is created, since the page takes its first
    // period from the app state. Savings is pushed below the detail route so that a page that
    // leaves has somewhere to return to. An empty goal object stands for a page opened without its
    // parameter.
    SavingsDetailRecurringWidgetState* open(const QJsonObject& goal, const QDateTime& periodStart) {
        FFAppState::instance().setSavingsPeriodStart(periodStart);
        router->pushNamed(QStringLiteral("Savings"));
        router->pushNamed(QStringLiteral("SavingsDetailRecurring"));
        return shown(openPage<SavingsDetailRecurringWidgetState>(kDetailUrl, {{"savings", rowMap(goal)}}));
    }
    SavingsDetailRecurringWidgetState* shown(SavingsDetailRecurringWidgetState* s) {
        // Waits for the end of Loading and not for Content, because Failed is a valid outcome in
        // the retry test. A null state skips the wait and is returned as it came, so callers
        // assert on it before using it.
        if (s) waitUntil([&] { return s->stage() != Stage::Loading; });
        page->settle();
        return s;
    }
    // Presses a chevron and waits for the new period's deposits.
    void step(SavingsDetailRecurringWidgetState* s, const QString& chevron) {
        page->click(chevron);
        // ASSERT_TRUE needs a function that returns void, which is why step() hands nothing back.
        // A failure here leaves step() alone; the calling test goes on.
        ASSERT_TRUE(waitUntil([&] { return s->stage() == Stage::Content; }));
        page->settle();
    }
    // Keeps the order of the page's rows, so comparing with a list checks the sorting as well as
    // the selection.
    static QStringList items(SavingsDetailRecurringWidgetState* s) {
        QStringList list;
        for (const QVariant& row : s->rows()) list << row.toMap().value("item").toString();
        return list;
    }
    // Reads a parameter from the location of the topmost route. A missing parameter gives an empty
    // string, which is what the isEmpty() checks rely on.
    QString topQuery(const QString& name) {
        return QUrlQuery(QUrl(router->top()->location())).queryItemValue(name, QUrl::FullyDecoded);
    }
    // Names each deposit, so that a test can tell by item which rows fell into a period; amounts
    // or counts alone would not show which ones were taken.
    qint64 depositNamed(qint64 goalId, const QString& item, double amount, const QString& date) {
        return insertInput({{"item", item}, {"amount", amount}, {"date", date}, {"type", "Savings"},
                            {"savings_id", goalId}, {"user_id", userId}});
    }
    // The profile's month start, read from the backend (the profile is not local-first here).
    void setMonthStart(int day) {
        setLocalFirst(QStringLiteral("input,wallet,category,subcategory"));
        http->insert("profile", {{"id", userId}, {"name", "Ann"}, {"month_start", day}}, user());
    }
};

TEST_F(SavingsDetailRecurringTest, AWeekRunsFromMondayToTheLastMinuteOfSundayAndTheChevronsStepByWeeks) {
    const QJsonObject goal = newGoal("Coffee fund", "recurring", 100, "weekly");
    const qint64 id = goal.value("id").toInteger();
    // Two deposits lie just inside the week and two just outside it. The one at 23:30 on Sunday
    // would be lost if the period ended at the start of its last day.
    depositNamed(id, "Monday start", 20, "2025-03-10T00:00:00");
    depositNamed(id, "Sunday night", 30, "2025-03-16T23:30:00");
    depositNamed(id, "Next Monday", 5, "2025-03-17T00:00:00");
    depositNamed(id, "Week before", 40, "2025-03-09T22:00:00");
    SavingsDetailRecurringWidgetState* s = open(goal, at(2025, 3, 10));
    ASSERT_TRUE(s);
    ASSERT_EQ(s->stage(), Stage::Content);
    EXPECT_EQ(s->periodName(), "Mar 10 – Mar 16");
    // 12 March lies between 10 and 16 March, so this week gets the caption of the current period.
    EXPECT_EQ(s->periodCaption(), "this period");
    EXPECT_EQ(items(s), (QStringList{"Sunday night", "Monday start"}));
    // 20 + 30 = 50 of the goal's 100, hence $50 saved, $50 remaining and 50%. The all-time text
    // also takes the neighbouring weeks: 20 + 30 + 5 + 40 = 95.
    EXPECT_EQ(s->figures().value("savedText"), "$50");
    EXPECT_EQ(s->figures().value("remainingText"), "$50");
    EXPECT_EQ(s->figures().value("goalLabel"), "Weekly goal");
    EXPECT_EQ(s->figures().value("percentText"), "50%");
    EXPECT_EQ(s->allTimeText(), "$95") << "every deposit of the goal";
    EXPECT_EQ(s->chipText(), "Recurring · weekly");
    EXPECT_FALSE(page->findShown("achievedBanner"));
    screenshotsInTwoLanguages("detail_recurring_in_progress", [] {}, QStringLiteral("ja"));

    step(s, "previousPeriod");
    EXPECT_EQ(s->periodName(), "Mar 3 – Mar 9");
    // The chevron moves the shared period start back seven days, from 10 to 3 March, and not just
    // the text on the page.
    EXPECT_EQ(FFAppState::instance().savingsPeriodStart(), at(2025, 3, 3));
    EXPECT_EQ(s->periodCaption(), "period");
    EXPECT_EQ(items(s), QStringList{"Week before"});

    // Two steps are needed: the first returns from 3 to 10 March, the second reaches 17 March.
    step(s, "nextPeriod");
    step(s, "nextPeriod");
    EXPECT_EQ(s->periodName(), "Mar 17 – Mar 23") << "later periods are offered too";
    EXPECT_EQ(items(s), QStringList{"Next Monday"});
}

TEST_F(SavingsDetailRecurringTest, AReachedMonthSharesItsOwnAmountAndAnEmptyMonthShowsTheIllustration) {
    const QJsonObject goal = newGoal("Rainy day", "recurring", 300, "monthly");
    const qint64 id = goal.value("id").toInteger();
    // March holds 200 + 150 = 350 against a target of 300, so the percentage stops at 100 and the
    // remainder at $0. The deposit in the last minute of 31 March counts, while February's 100
    // goes only into the all-time 450.
    deposit(id, 200, "2025-03-01T00:00:00", true);
    deposit(id, 150, "2025-03-31T23:59:00");
    deposit(id, 100, "2025-02-28T09:00:00");
    SavingsDetailRecurringWidgetState* s = open(goal, at(2025, 3, 1));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->periodName(), "Mar 2025");
    EXPECT_EQ(s->countText(), "2 entries");
    EXPECT_EQ(s->figures().value("percentText"), "100%");
    EXPECT_EQ(s->figures().value("remainingText"), "$0");
    EXPECT_EQ(s->figures().value("goalLabel"), "Monthly goal");
    EXPECT_TRUE(page->findShown("achievedBanner"));
    screenshotsInTwoLanguages("detail_recurring_reached", [] {}, QStringLiteral("ja"));

    s->shareAchievement();
    EXPECT_EQ(router->top()->routeName(), "ShareAchievementCard");
    EXPECT_EQ(topQuery("currentAmount").toDouble(), 350) << "the period's amount, not the total of 450";
    EXPECT_TRUE(topQuery("completedAt").isEmpty()) << "the goal has no completion time";
    // Takes the share card off again, so that the detail route is on top before the period is
    // stepped.
    router->pop();

    // April has no deposits, so its figures start from zero while the all-time total stays at
    // $450.
    step(s, "nextPeriod");
    EXPECT_EQ(s->periodName(), "Apr 2025");
    EXPECT_EQ(s->countText(), "0 entries");
    EXPECT_EQ(s->figures().value("percentText"), "0%");
    EXPECT_TRUE(page->findShown("historyEmpty"));
    EXPECT_EQ(s->allTimeText(), "$450");
    screenshotsInTwoLanguages("detail_recurring_empty", [] {}, QStringLiteral("ja"));
}

TEST_F(SavingsDetailRecurringTest, MonthsStepOnTheProfilesMonthStartAndAnOtherRecurrenceCountsAsMonthly) {
    // Comes before open() so that the profile is in the backend when the page reads it.
    setMonthStart(25);
    // The empty title makes the page fall back to its own heading. The chip still names the
    // recurrence as stored, although the periods are counted by month.
    const QJsonObject goal = newGoal("", "recurring", 50, "biweekly");
    SavingsDetailRecurringWidgetState* s = open(goal, at(2025, 2, 25));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->title(), "Recurring savings");
    EXPECT_EQ(s->chipText(), "Recurring · biweekly");
    // Once the profile is read, 12 March lies in the month from 25 February.
    ASSERT_TRUE(waitUntil([&] { return s->periodCaption() == "this period"; }));
    step(s, "previousPeriod");
    // One month back from 25 February is 25 January; a step of two weeks would have given 11
    // February. The period takes its name from the month it starts in, hence "Jan 2025".
    EXPECT_EQ(FFAppState::instance().savingsPeriodStart(), at(2025, 1, 25));
    EXPECT_EQ(s->periodName(), "Jan 2025");
    EXPECT_EQ(s->periodCaption(), "period");
}

TEST_F(SavingsDetailRecurringTest, AListRowOfAMonthlyGoalsLegOpensThePageOnTheEntrysPeriod) {
    setMonthStart(15);
    selectMonth(2025, 3, {wallet});
    const QJsonObject goal = newGoal("Holiday", "recurring", 500, "monthly");
    // With a month start of 15, 10 March belongs to the period from 15 February and 20 March to
    // the next one. Only the first deposit may therefore show on the page that opens.
    deposit(goal.value("id").toInteger(), 80, "2025-03-10T08:00:00", true);
    deposit(goal.value("id").toInteger(), 60, "2025-03-20T08:00:00", true);
    // A period far from both deposits, so that the check after the tap passes only if tapRow() has
    // set the period itself.
    FFAppState::instance().setSavingsPeriodStart(at(2020, 1, 1));

    // Assigning a new helper destroys the previous one, so pointers obtained from an earlier page
    // must not be used after this.
    page = std::make_unique<QmlTestHelper>();
    ASSERT_TRUE(page->load(kTabUrl)) << page->errors().toStdString();
    auto* tab = page->root()->property("pageState").value<TransactionWidgetState*>();
    ASSERT_TRUE(tab);
    // Finds a row by its day in March 2025, so the test does not depend on how the list is sorted.
    // It gives -1 while the entry has not arrived, which the wait below uses.
    auto rowDated = [&](int day) {
        for (int i = 0; i < tab->filteredEntries().size(); ++i)
            if (tab->filteredEntries()[i].date.date() == QDate(2025, 3, day)) return i;
        return -1;
    };
    ASSERT_TRUE(waitUntil([&] { return tab->hasList() && rowDated(10) >= 0; }));
    // The goals and the profile are looked up beside the list.
    ASSERT_TRUE(waitUntil([&] { return tab->lookups().savings && tab->lookups().profiles; }));
    tab->tapRow(rowDated(10));
    ASSERT_EQ(router->top()->routeName(), "SavingsDetailRecurring");
    EXPECT_EQ(FFAppState::instance().savingsPeriodStart(), at(2025, 2, 15));
    // The page is opened with the URL and properties the tap left on the router, so the check
    // covers the parameters that were really handed over.
    const QString url = router->top()->componentUrl();
    const QVariantMap properties = router->top()->pageProperties();
    EXPECT_EQ(url, kDetailUrl);
    SavingsDetailRecurringWidgetState* s = shown(openPage<SavingsDetailRecurringWidgetState>(url, properties));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->periodName(), "Feb 2025");
    EXPECT_EQ(s->countText(), "1 entry") << "15 February to 14 March";
    EXPECT_EQ(s->figures().value("savedText"), "$80");
}

TEST_F(SavingsDetailRecurringTest, AGoalThatIsGoneIsToldAndThePageLeaves) {
    const QJsonObject goal = newGoal("Gone", "recurring", 100, "weekly");
    // Only the backend row goes; the local goal object stays filled, and the first round opens the
    // page with that outdated copy.
    http->remove("/rest/v1/savings?id=eq." + idText(goal), client->currentSession()->accessToken);
    // Both ways to have no goal must end alike: a parameter whose row was deleted, and no
    // parameter at all.
    for (const QJsonObject& route : {goal, QJsonObject()}) {
        SCOPED_TRACE(route.isEmpty() ? "no parameter" : "deleted");
        open(route, at(2025, 3, 10));
        expectGoneGoalToldAndLeft();
    }
}

TEST_F(SavingsDetailRecurringTest, AFailedReadOffersARetryAndTheRecordPagesComeBackToAFreshRead) {
    const QJsonObject goal = newGoal("Coffee fund", "recurring", 100, "weekly");
    depositNamed(goal.value("id").toInteger(), "Tuesday", 10, "2025-03-11T09:00:00");
    // Must be in place before the page opens. It fails a single GET of the deposits with status
    // 500, so the first read ends in Failed and the retry gets through.
    injectFault({{"path", "/rest/v1/input_savings_view"}, {"method", "GET"}, {"status", 500}, {"times", 1}});
    SavingsDetailRecurringWidgetState* s = open(goal, at(2025, 3, 10));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->stage(), Stage::Failed);
    EXPECT_TRUE(page->findShown("detailRetry"));
    page->click("detailRetry");
    ASSERT_TRUE(waitUntil([&] { return s->stage() == Stage::Content; }));
    EXPECT_EQ(s->countText(), "1 entry");

    page->settle(300);  // the wallets are read
    s->openRecord(0);
    EXPECT_EQ(router->top()->routeName(), "EditSavingsRecord");
    EXPECT_FALSE(topQuery("availableWallet").isEmpty());
    // Added while the record page is on top, so the detail page can show it only by reading again
    // after the pop.
    depositNamed(goal.value("id").toInteger(), "Wednesday", 15, "2025-03-12T09:00:00");
    router->pop();
    // The stage alone would not do, as it was already Content before the record page opened; the
    // second row proves the fresh read.
    ASSERT_TRUE(waitUntil([&] { return s->stage() == Stage::Content && s->rows().size() == 2; }))
        << "read again on the way back";
}

}  // namespace
