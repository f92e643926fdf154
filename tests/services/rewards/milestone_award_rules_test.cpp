/*
 * Checks which goals and months earn an award, which rank an award takes, and how a stored award
 * gets its details back. The earning rules run in two zones with the present passed in as an
 * argument, while the ranking and detail tests run once, outside the zone suite. Awards are
 * compared by key(), the badge and what it was earned for joined by a bar, which is also how a
 * stored award finds its candidate.
 */
#include <gtest/gtest.h>

#include <QJsonObject>

#include "services/rewards/milestone_award_rules.h"
#include "services/rewards/milestone_celebration.h"
#include "zoned_clock_fixture.h"

namespace {

QDateTime at(int y, int m, int d, int h = 12, int min = 0) { return QDateTime(QDate(y, m, d), QTime(h, min)); }

// Puts one entry on each day from the given date on, so the count must fit into that month or the
// rest would slip into the next. The tests use 12 at most.
QList<SpendingEntry> entries(int count, double each, const QDate& month, const QString& currency = "EUR") {
    QList<SpendingEntry> list;
    for (int i = 0; i < count; ++i) list.append({each, currency, month.addDays(i)});
    return list;
}

}  // namespace

class MilestoneAwardRulesTest : public ZonedClockTest {};

TEST_P(MilestoneAwardRulesTest, GoalReachedInTime) {
    const QDateTime now = at(2025, 3, 20, 12);
    // Midnight at the start of the target day, although a completion at 23:00 that day is still in
    // time: the comparison is by date.
    const QDateTime target = at(2025, 3, 20, 0);
    const QDateTime fortnightAgo = now.addSecs(-14 * 24 * 3600);  // a fixed span, across New York's clock change
    // With no completion time, the present takes its place. The goal's age is counted up to now,
    // not up to its completion, and must exceed 14 days: exactly 14 days is refused, one minute
    // more is enough.
    const struct { const char* name; std::optional<QDateTime> completed, created; std::optional<double> reached; bool earned; } cases[] = {
        {"completed on its target day", at(2025, 3, 20, 23), at(2025, 3, 1), 100, true},
        {"completed a day later", at(2025, 3, 21, 1), at(2025, 3, 1), 100, false},
        {"not completed, reached, today is the target day", std::nullopt, at(2025, 3, 1), 120, true},
        {"short of the target", std::nullopt, at(2025, 3, 1), 99.99, false},
        {"made 14 days ago to the minute", at(2025, 3, 19), fortnightAgo, 100, false},
        {"made a minute earlier", at(2025, 3, 19), fortnightAgo.addSecs(-60), 100, true},
        {"no creation time", at(2025, 3, 19), std::nullopt, 100, false},
    };
    for (const auto& c : cases) EXPECT_EQ(goalEarned(target, c.completed, c.created, 100, c.reached, now), c.earned) << c.name;
    EXPECT_FALSE(goalEarned(target, std::nullopt, at(2025, 1, 1), 0, 10, now)) << "no target amount";

    const QJsonObject reached{{"id", 5}, {"achieve_amount", 100.0}, {"total_amount", 100.0},
                              {"achieve_date", "2025-03-25T00:00:00"}, {"created_at", "2025-01-01T00:00:00Z"}};
    // Each copy changes on its own, so the type put into the challenge does not reach the untyped
    // row.
    QJsonObject challenge = reached, untyped = reached;
    challenge.insert("type", "challenge");
    const QList<MilestoneAward> awards = savingsGoalAwards({SavingsWithTotalRow(challenge), SavingsWithTotalRow(untyped)}, now);
    ASSERT_EQ(awards.size(), 1) << "a challenge earns nothing; no type is one-off";
    EXPECT_EQ(awards[0].key(), "savings|savings:5");
}

TEST_P(MilestoneAwardRulesTest, SpentLessInTheDominantCurrency) {
    const QDate march(2025, 3, 1), feb(2025, 2, 1);
    // The currency with more entries decides, not the one with the larger sum, and on a tie the
    // one met first. In the tie cases EUR falls from 1000 to 500 and USD rises from 500 to 600, so
    // the order of the rows alone turns the result. Eight entries in March are too few, although
    // 400 is less than 900.
    const struct { const char* name; QList<SpendingEntry> rows; bool earned; } cases[] = {
        {"12 for 900 then 10 for 800", entries(12, 75, feb) + entries(10, 80, march), true},
        {"only 8 last month", entries(12, 75, feb) + entries(8, 50, march), false},
        {"spent more", entries(10, 50, feb) + entries(10, 60, march), false},
        {"EUR met first wins the tie", entries(10, 100, feb) + entries(10, 50, feb, "USD") + entries(10, 50, march) +
                                           entries(10, 60, march, "USD"), true},
        {"USD met first wins the tie", entries(10, 50, feb, "USD") + entries(10, 100, feb) + entries(10, 60, march, "USD") +
                                           entries(10, 50, march), false},
    };
    for (const auto& c : cases) EXPECT_EQ(spentLessEarned(c.rows, march), c.earned) << c.name;
}

TEST(MilestoneCelebrationOrdinals, RankAmongAllStoredAwards) {
    const MilestoneAward week{MilestoneBadge::perfectWeek, "2025-W07"};
    const MilestoneAward saved1{MilestoneBadge::savings, "savings:1"}, saved2{MilestoneBadge::savings, "savings:2"};
    // The stored count already includes the awards passed in: with 24 savings badges in all, the
    // two given are numbers 23 and 24, in their order.
    EXPECT_EQ(MilestoneCelebration::awardOrdinals({saved1, saved2}, {{MilestoneBadge::savings, 24}}), (QList<int>{23, 24}));
    EXPECT_EQ(MilestoneCelebration::awardOrdinals({week, saved1}, {}), (QList<int>{1, 1})) << "missing counts: unseen only";
    for (int celebrated : {1, 5, 10, 25, 50, 100, 200}) EXPECT_TRUE(MilestoneCelebration::isCelebrated(celebrated));
    // Being close to a celebrated number is not enough, as 24 beside 25 shows, nor is a round one
    // such as 150.
    for (int quiet : {2, 3, 4, 23, 24, 150}) EXPECT_FALSE(MilestoneCelebration::isCelebrated(quiet));
}

// A stored award takes its details from the candidate of its key, else from its record's
// row: a past period's total is not the goal's, and a debt's id names no savings goal.
TEST(MilestoneAwardDetails, AStoredAwardTakesWhatItsRecordTells) {
    // The recurring jar's 400 is its sum over all periods, so it must not be shown as the total of
    // one past period.
    const QList<SavingsWithTotalRow> savings{
        SavingsWithTotalRow(QJsonObject{{"id", 5}, {"title", "Bike"}, {"achieve_amount", 300.0}, {"total_amount", 320.0},
                                        {"currency_symbol", "€"}, {"created_at", "2025-01-01T09:00:00"},
                                        {"achieve_date", "2025-03-25T00:00:00"}, {"completed_at", "2025-03-10T08:00:00"}}),
        SavingsWithTotalRow(QJsonObject{{"id", 6}, {"title", "Jar"}, {"type", "recurring"}, {"achieve_amount", 20.0},
                                        {"total_amount", 400.0}, {"currency_symbol", "€"}})};
    const QList<DebtWithTotalRow> debts{DebtWithTotalRow(
        QJsonObject{{"id", 7}, {"title", "Car"}, {"achieve_amount", 900.0}, {"total_amount", 900.0}, {"currency_symbol", "$"}})};
    // Stands for a period the rules have just judged; it alone knows that period's own total, 25.
    MilestoneAward judged{MilestoneBadge::recurringSavings, "recurring:6:2025-W11"};
    judged.title = "Jar";
    judged.total = 25;
    judged.target = 20;
    const struct {
        const char* name;
        MilestoneAward stored;
        std::optional<QString> title;
        std::optional<double> total, target;
    } cases[] = {
        {"a goal", {MilestoneBadge::savings, "savings:5"}, "Bike", 320, 300},
        {"a debt", {MilestoneBadge::debt, "debt:7"}, "Car", 900, 900},
        {"a period the rules judge now", {MilestoneBadge::recurringSavings, "recurring:6:2025-W11"}, "Jar", 25, 20},
        {"a past period", {MilestoneBadge::recurringSavings, "recurring:6:2025-W02"}, "Jar", std::nullopt, 20},
        {"a period under its older key", {MilestoneBadge::savings, "savings:6:2025-W02"}, "Jar", std::nullopt, 20},
        {"a goal gone", {MilestoneBadge::savings, "savings:99"}, std::nullopt, std::nullopt, std::nullopt},
        {"a debt's id under savings", {MilestoneBadge::savings, "savings:7"}, std::nullopt, std::nullopt, std::nullopt},
        {"a key without an id", {MilestoneBadge::debt, "debt:x"}, std::nullopt, std::nullopt, std::nullopt},
        {"a badge of no record", {MilestoneBadge::perfectWeek, "2025-W11"}, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const MilestoneAward shown = withRecordDetails(c.stored, {judged}, savings, debts);
        // Filling in details must leave the key alone, including an older one, since it identifies
        // the stored award.
        EXPECT_EQ(shown.key(), c.stored.key()) << c.name;
        EXPECT_EQ(shown.title, c.title) << c.name;
        EXPECT_EQ(shown.total, c.total) << c.name;
        EXPECT_EQ(shown.target, c.target) << c.name;
    }
    // With no candidates the details come from the goal's row alone.
    const MilestoneAward bike = withRecordDetails({MilestoneBadge::savings, "savings:5"}, {}, savings, debts);
    EXPECT_EQ(bike.currencySymbol, "€");
    EXPECT_EQ(bike.createdAt, QDateTime(QDate(2025, 1, 1), QTime(9, 0)));
    EXPECT_EQ(bike.targetDate, QDateTime(QDate(2025, 3, 25), QTime(0, 0)));
    EXPECT_EQ(bike.completedAt, QDateTime(QDate(2025, 3, 10), QTime(8, 0)));
}

INSTANTIATE_TEST_SUITE_P(Zones, MilestoneAwardRulesTest, ::testing::Values("Europe/Berlin", "America/New_York"));
