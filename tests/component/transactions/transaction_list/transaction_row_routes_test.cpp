/*
 * Passes hand-built entries and lookup lists to the route and title functions and checks the page
 * name, the period start, the query and the title that come back. Ids tie the two inputs together:
 * an entry's linking column has to match a row in the lookups. The helpers fill in only the
 * columns a case needs, and the lookups are built in place from JSON. The test that opens a route
 * runs on the app-state fixture, because its result is read from the shared FFAppState.
 */
#include <QJsonDocument>
#include <functional>
#include <gtest/gtest.h>

#include "app_state.h"
#include "app_state_fixture.h"
#include "component/transactions/transaction_list/linked_record_titles.h"
#include "component/transactions/transaction_list/transaction_row_routes.h"

// Where a savings row opens its goal: a recurring goal's page on the period that holds
// the entry's date (the goal's weeks, or its months from the profile's month start),
// a one-off goal's page with no period. What a movement row names and opens of the
// records it points at, found in the user's lists.
namespace {

TransactionListEntry savingsLeg(qint64 goalId, const QString& goalType, const QDateTime& date) {
    TransactionListEntry e;
    e.type = QStringLiteral("Savings");
    e.editDetails().savingsType = goalType;
    e.editDetails().linkingSavingsId = goalId;
    e.date = date;
    return e;
}

// With no monthStart the profile row still exists but has no month_start column, which is how the
// "monthly from day 1" case is made.
TransactionLookups lookupsWith(const QJsonObject& goal, std::optional<int> monthStart) {
    TransactionLookups lookups;
    lookups.savings = QList<SavingsWithTotalRow>{SavingsWithTotalRow(goal)};
    QJsonObject profile;
    if (monthStart) profile.insert("month_start", *monthStart);
    lookups.profiles = QList<ProfileRow>{ProfileRow(profile)};
    return lookups;
}

TEST(TransactionRowRoutes, ASavingsRowOpensItsGoalOnTheEntrysPeriod) {
    struct Case {
        const char* name;
        QString type, recurrence;
        std::optional<int> monthStart;
        QDateTime date;
        QString route;
        std::optional<QDateTime> periodStart;
    };
    // 16 March 2025 is a Sunday, the last day of a week that starts on Monday the 10th. The late
    // hour makes sure the time of day does not push the entry into the next week.
    const QDateTime lateSunday(QDate(2025, 3, 16), QTime(23, 30));
    // 10 March comes before the 15th, so the period that holds it began on 15 February. The weekly
    // case also has month start 15, yet expects Monday 10 March and not 15 March: the month start
    // plays no part in weeks.
    const Case cases[] = {
        {"monthly from the 15th", "recurring", "monthly", 15, QDateTime(QDate(2025, 3, 10), QTime(8, 0)),
         "SavingsDetailRecurring", QDateTime(QDate(2025, 2, 15), QTime(0, 0))},
        {"monthly from day 1", "recurring", "monthly", std::nullopt, lateSunday, "SavingsDetailRecurring",
         QDateTime(QDate(2025, 3, 1), QTime(0, 0))},
        {"weekly", "recurring", "weekly", 15, lateSunday, "SavingsDetailRecurring",
         QDateTime(QDate(2025, 3, 10), QTime(0, 0))},
        {"one-off", "one-off", "", 15, lateSunday, "SavingsDetailOneOff", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QJsonObject goal{{"id", 7}, {"type", c.type}, {"recurrence", c.recurrence}};
        const std::optional<TransactionRowRoute> route =
            transactionRowRoute(savingsLeg(7, c.type, c.date), lookupsWith(goal, c.monthStart), false);
        ASSERT_TRUE(route);
        EXPECT_EQ(route->name, c.route);
        // Two optionals are compared, so the one-off goal must give no period at all; an empty
        // date would not match.
        EXPECT_EQ(route->savingsPeriodStart, c.periodStart);
    }
}

using TransactionRowRoutesAppStateTest = AppStateTest;

TEST_F(TransactionRowRoutesAppStateTest, OpeningARecurringGoalsRowSetsTheSavingsPeriod) {
    TransactionRowRoute route{QStringLiteral("SavingsDetailRecurring"), {}, QDateTime(QDate(2025, 2, 15), QTime(0, 0))};
    openTransactionRowRoute(route);
    EXPECT_EQ(FFAppState::instance().savingsPeriodStart(), QDateTime(QDate(2025, 2, 15), QTime(0, 0)));
}

// The user's lists: goal 7 "Bike", debt 8 "Car", loan 9 "Sam", and the challenge
// "No takeaway" whose member savings row is 31 (its id is "ch-1").
TransactionLookups linkedRecords() {
    // The ids differ from list to list, so a search in the wrong list finds nothing instead of
    // hitting the right title by chance.
    TransactionLookups lookups;
    lookups.savings = QList<SavingsWithTotalRow>{SavingsWithTotalRow({{"id", 7}, {"title", "Bike"}, {"type", "one-off"}})};
    lookups.debts = QList<DebtWithTotalRow>{DebtWithTotalRow({{"id", 8}, {"title", "Car"}})};
    lookups.loans = QList<LoanWithTotalRow>{LoanWithTotalRow({{"id", 9}, {"title", "Sam"}})};
    lookups.challenges = QList<ChallengeMembersSavingsViewRow>{ChallengeMembersSavingsViewRow(
        {{"challenge_id", "ch-1"}, {"savings_id", 31}, {"challenge_title", "No takeaway"}})};
    return lookups;
}

// The callback sets the columns that matter to a case, which lets the table below build its
// entries inline.
TransactionListEntry leg(const char* type, std::function<void(TransactionListEntry&)> columns) {
    TransactionListEntry e;
    e.type = QString::fromLatin1(type);
    columns(e);
    return e;
}

TEST(TransactionRowRoutes, AMovementNamesItsRecordFromItsOwnColumnElseFromTheUsersLists) {
    struct Case {
        const char* name;
        TransactionListEntry entry;
        QString title;
    };
    // The entry's type decides which column is followed: "Lend" is found by linkingLoanId and
    // "Borrow" by loanId. The transfer carries goal id 7, which is in the list, and must still
    // name nothing.
    const Case cases[] = {
        {"goal leg without a title column", leg("Savings", [](auto& e) { e.editDetails().linkingSavingsId = 7; }), "Bike"},
        {"the row's own title wins", leg("Savings", [](auto& e) {
             // Goal 7 alone would give "Bike", as in the case before, so "Bicycle" shows that the
             // entry's own title comes first.
             e.editDetails().linkingSavingsId = 7;
             e.editDetails().savingsTitle = "Bicycle";
         }), "Bicycle"},
        {"a goal not in the list", leg("Savings", [](auto& e) { e.editDetails().linkingSavingsId = 70; }), ""},
        {"debt leg", leg("Debt", [](auto& e) { e.editDetails().linkingDebtId = 8; }), "Car"},
        {"loan movement", leg("Lend", [](auto& e) { e.editDetails().linkingLoanId = 9; }), "Sam"},
        {"loan repayment", leg("Borrow", [](auto& e) { e.editDetails().loanId = 9; }), "Sam"},
        {"challenge leg, by its savings row", leg("Challenge", [](auto& e) { e.editDetails().linkingSavingsId = 31; }), "No takeaway"},
        {"a challenge id alone names nothing", leg("Challenge", [](auto& e) { e.editDetails().challengeId = "ch-1"; }), ""},
        {"a transfer", leg("Transfer", [](auto& e) { e.editDetails().linkingSavingsId = 7; }), ""},
    };
    const LinkedRecordTitles titles = LinkedRecordTitles::of(linkedRecords());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(titles.titleOf(c.entry), c.title);
    }
    // The same entry gives "Bike" with the lists filled, so the empty title here comes from the
    // lists being absent.
    EXPECT_EQ(LinkedRecordTitles::of(TransactionLookups{}).titleOf(cases[0].entry), "") << "nothing loaded";
}

TEST(TransactionRowRoutes, AChallengeLegOpensTheMembershipOfTheSavingsRowItPaysInto) {
    TransactionLookups lookups = linkedRecords();
    // Put in front of the right one, so that simply taking the first challenge would give "Other".
    lookups.challenges->prepend(ChallengeMembersSavingsViewRow(
        {{"challenge_id", "ch-2"}, {"savings_id", 32}, {"challenge_title", "Other"}}));
    // Returns the title of the challenge handed to the page, or an empty text if there is none. It
    // uses EXPECT because ASSERT returns without a value and cannot stand in a lambda that returns
    // one.
    auto challengeOpened = [&](const TransactionListEntry& e) {
        const std::optional<TransactionRowRoute> route = transactionRowRoute(e, lookups, false);
        EXPECT_TRUE(route && route->name == u"ChallengeDetail");
        QString param;
        for (const auto& [name, value] : route ? route->query : TextEntries{})
            if (name == u"challenge") param = value;
        // The parameter holds the challenge as JSON text. When it is missing, the empty text
        // parses to an empty object and the title reads as "".
        return QJsonDocument::fromJson(param.toUtf8()).object().value("challenge_title").toString();
    };
    // The two columns disagree on purpose: savings row 31 belongs to "ch-1", while the challenge
    // id says "ch-2". The title shows that the savings row decides.
    EXPECT_EQ(challengeOpened(leg("Challenge", [](auto& e) {
                  e.editDetails().linkingSavingsId = 31;
                  e.editDetails().challengeId = "ch-2";
              })),
              "No takeaway");
    EXPECT_EQ(challengeOpened(leg("Challenge", [](auto& e) { e.editDetails().challengeId = "ch-1"; })), "")
        << "no savings row: opened without the challenge";
}

}  // namespace
