#include <gtest/gtest.h>

#include "app_state.h"
#include "component/transactions/transaction_list/transaction_row_routes.h"

// Where a savings row opens its goal: a recurring goal's page on the period that holds
// the entry's date (the goal's weeks, or its months from the profile's month start),
// a one-off goal's page with no period.
namespace {

TransactionListEntry savingsLeg(qint64 goalId, const QString& goalType, const QDateTime& date) {
    TransactionListEntry e;
    e.type = QStringLiteral("Savings");
    e.savingsType = goalType;
    e.linkingSavingsId = goalId;
    e.date = date;
    return e;
}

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
    const QDateTime lateSunday(QDate(2025, 3, 16), QTime(23, 30));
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
        EXPECT_EQ(route->savingsPeriodStart, c.periodStart);
    }
}

TEST(TransactionRowRoutes, OpeningARecurringGoalsRowSetsTheSavingsPeriod) {
    FFAppState::install(FFAppState::createFresh());
    TransactionRowRoute route{QStringLiteral("SavingsDetailRecurring"), {}, QDateTime(QDate(2025, 2, 15), QTime(0, 0))};
    openTransactionRowRoute(route);
    EXPECT_EQ(FFAppState::instance().savingsPeriodStart(), QDateTime(QDate(2025, 2, 15), QTime(0, 0)));
    FFAppState::install(nullptr);
}

}  // namespace
