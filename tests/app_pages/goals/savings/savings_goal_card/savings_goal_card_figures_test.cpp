/*
 * Feeds hand-made goal and deposit rows to savingsGoalCardFigures() and compares the numbers and
 * texts it returns. No page or backend takes part: the deposits, the month start and the current
 * time are all passed in by the fixture. The clock and the locale are shared by the whole process,
 * so the fixture fixes the clock for each test and the test that switches language switches it
 * back.
 */
#include <gtest/gtest.h>

#include <QJsonObject>

#include "app_state_fixture.h"
#include "app_pages/goals/savings/savings_goal_card/savings_goal_card_figures.h"
#include "event_loop.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/util/clock.h"

// What a goal's card shows: one-off cards against the goal's total and date, recurring
// cards against the deposits of the period that holds today.
namespace {

class SavingsGoalCardFiguresTest : public AppStateTest {
protected:
    void SetUp() override {
        AppStateTest::SetUp();
        // The expected texts are localized, so the translations have to be loaded before any
        // figures are made.
        runTask(FFLocalizations::initialize());
        setToday(QDate(2025, 3, 12));  // a Wednesday
    }
    void TearDown() override {
        // Removes the fixed clock, which is installed process-wide and would otherwise outlive
        // this test.
        Clock::install(nullptr);
        AppStateTest::TearDown();
    }
    // Sets the time passed to the figures and the installed clock to the same moment, 10:00 on the
    // given day, so that code reading either one sees the same today.
    void setToday(QDate day) {
        now = QDateTime(day, QTime(10, 0));
        Clock::install(std::make_unique<FixedClock>(now));
    }
    // One-off goals are measured by the total given here; recurring ones ignore it and add up the
    // deposits. An empty recurrence is left out of the row altogether. The goal date is always 22
    // March 2025.
    static SavingsWithTotalRow goal(const QString& type, double target, double total, const QString& recurrence = {},
                                    const QString& title = QStringLiteral("Trip")) {
        QJsonObject row{{"id", 7},           {"type", type},           {"title", title}, {"achieve_amount", target},
                        {"total_amount", total}, {"currency_symbol", "$"}, {"achieve_date", "2025-03-22T00:00:00"}};
        if (!recurrence.isEmpty()) row.insert("recurrence", recurrence);
        return SavingsWithTotalRow(row);
    }
    // The default goal id matches the 7 that goal() uses; another id makes a deposit that must not
    // be counted.
    static InputSavingsViewRow deposit(const QString& date, double amount, qint64 goalId = 7) {
        return InputSavingsViewRow(QJsonObject{{"savings_id", goalId}, {"date", date}, {"amount", amount}});
    }
    // Without a month start, monthly goals go by the calendar month.
    SavingsGoalCardFigures figures(const SavingsWithTotalRow& g, std::optional<int> monthStart = std::nullopt) {
        return savingsGoalCardFigures(g, deposits, monthStart, now);
    }

    QDateTime now;
    QList<InputSavingsViewRow> deposits;
};

TEST_F(SavingsGoalCardFiguresTest, OneOffCardsMeasureTheTotalAgainstTheTarget) {
    struct Case {
        const char* name;
        double target, total;
        bool achieved;
        double bar;
        const char* percent;
        const char* daysLeft;
    };
    // The bar stops at 1.0 while the percentage goes on: 50 of 40 fills the bar and reads 125%.
    // From 12 March 10:00 to 22 March 00:00 is 9 days and 14 hours, shown as 9 whole days. A
    // target of 0 counts as unreached, although 0 of 0 would meet it.
    const Case cases[] = {
        {"at its target", 40, 40, true, 1.0, "100%", ""},
        {"above its target", 40, 50, true, 1.0, "125%", ""},
        {"below its target", 40, 10, false, 0.25, "25%", "9 days left to savings goal date"},
        {"a target of 0 is never reached", 0, 0, false, 0.0, "0%", "9 days left to savings goal date"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SavingsGoalCardFigures f = figures(goal("one-off", c.target, c.total));
        EXPECT_EQ(f.achieved, c.achieved);
        EXPECT_DOUBLE_EQ(f.barRatio, c.bar);
        EXPECT_EQ(f.percentText, c.percent);
        EXPECT_EQ(f.daysLeftText, c.daysLeft);
        // The congratulation is present exactly when the goal is achieved.
        EXPECT_EQ(f.achievedLine.isEmpty(), !c.achieved);
    }
    const SavingsGoalCardFigures reached = figures(goal("one-off", 40, 40));
    EXPECT_EQ(reached.achievedLine, "Well done! You have achieved your savings goal!");
    EXPECT_EQ(reached.amountLine, "Saved $40 / $40 ");
    EXPECT_EQ(reached.targetDateText, "Mar 22, 2025");
}

TEST_F(SavingsGoalCardFiguresTest, APassedDateAndAnEmptyTitle) {
    // Three days and ten hours past the goal date, which gives -3 in the Spanish text below: the
    // part of a day is dropped.
    setToday(QDate(2025, 3, 25));
    const SavingsGoalCardFigures f = figures(goal("one-off", 40, 10, {}, QString()));
    EXPECT_EQ(f.title, "title");
    EXPECT_LE(*f.daysLeft, 0);
    LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("es")));
    EXPECT_EQ(figures(goal("one-off", 40, 10)).daysLeftText, "Quedan -3 días para la fecha de ahorro objetivo");
    // The locale belongs to a singleton, so it is set back to English for the tests that run after
    // this one.
    LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("en")));
}

TEST_F(SavingsGoalCardFiguresTest, AWeeklyCardCountsThisWeeksDepositsAlone) {
    deposits = {deposit("2025-03-10T00:00:00", 10), deposit("2025-03-16T23:59:00", 15),  // this week, later ones too
                deposit("2025-03-09T23:00:00", 100),                                     // last Sunday
                deposit("2025-03-12T09:00:00", 100, 8)};                                 // another goal
    const SavingsGoalCardFigures f = figures(goal("recurring", 20, 999, "weekly"));
    // 10 + 15 = 25 against a target of 20. Sunday's deposit counts although it lies after the
    // current time, and the row's total of 999 plays no part.
    EXPECT_DOUBLE_EQ(f.saved, 25);
    EXPECT_TRUE(f.achieved);
    EXPECT_EQ(f.achievedLine, "Well done! You have achieved your savings goal this week!");
    EXPECT_EQ(f.repeatText, "Every week");
    EXPECT_EQ(f.periodText, "Mon, Mar 10 - Sun, Mar 16");
}

TEST_F(SavingsGoalCardFiguresTest, AMonthlyCardCountsThePeriodThatHoldsToday) {
    deposits = {deposit("2025-02-25T08:00:00", 30), deposit("2025-03-03T08:00:00", 20),
                deposit("2025-03-25T08:00:00", 500), deposit("2025-02-24T08:00:00", 500)};
    setToday(QDate(2025, 3, 3));
    // Month start 25: on 3 March the period began on 25 February; 25 March is the next one.
    SavingsGoalCardFigures f = figures(goal("recurring", 60, 0, "monthly"), 25);
    // 30 + 20 = 50 of 60. The two deposits of 500 lie just outside the period, on 24 February and
    // 25 March; either of them would push the card over its target.
    EXPECT_DOUBLE_EQ(f.saved, 50);
    EXPECT_FALSE(f.achieved);
    EXPECT_EQ(f.periodText, "February");
    EXPECT_EQ(f.amountLine, "Saved $50 / $60 ");
    // Without a month start, the calendar month.
    f = figures(goal("recurring", 20, 0, "monthly"));
    // In the calendar month of March this is 20 + 500; both February deposits drop out.
    EXPECT_DOUBLE_EQ(f.saved, 520) << "a deposit later this month counts too";
    EXPECT_EQ(f.achievedLine, "Well done! You have achieved your savings goal this month!");
    EXPECT_EQ(f.periodText, "March");
}

TEST_F(SavingsGoalCardFiguresTest, AnUnknownRecurrenceCountsMonthlyAndNamesNothing) {
    deposits = {deposit("2025-03-01T08:00:00", 30)};
    // The figures still work for a recurrence without a wording of its own: 30 of 20 is achieved,
    // yet the texts that would name the period stay empty.
    const SavingsGoalCardFigures f = figures(goal("recurring", 20, 0, "biweekly"));
    EXPECT_DOUBLE_EQ(f.saved, 30);
    EXPECT_TRUE(f.achieved);
    EXPECT_TRUE(f.achievedLine.isEmpty());
    EXPECT_TRUE(f.repeatText.isEmpty());
    EXPECT_TRUE(f.periodText.isEmpty());
}

TEST_F(SavingsGoalCardFiguresTest, HideCompletedTakesReachedTargetsAboveZero) {
    EXPECT_TRUE(isSavingCompleted(goal("one-off", 40, 40)));
    EXPECT_FALSE(isSavingCompleted(goal("one-off", 40, 39)));
    // Without the rule for zero targets, 0 saved of 0 would count as completed and the goal would
    // be hidden.
    EXPECT_FALSE(isSavingCompleted(goal("one-off", 0, 0)));
}

}  // namespace
