/*
 * Checks the date rules of a credit card and the flags built on them, without a page or backend.
 * The first tests cover the date functions: the due date of a month, the next one from today, and
 * whether a payment belongs to the running cycle. The last test combines these dates with the
 * card's balance and limit in CreditCardFigures::of(). Today is always passed in, so the results
 * do not depend on the real date.
 */
#include <gtest/gtest.h>

#include <QTimeZone>

#include "app_pages/home/credit_card_summary/credit_card_dates.h"
#include "app_pages/home/credit_card_summary/credit_card_figures.h"

namespace {

// Midnights in UTC are exactly 24 hours apart, so a change to summer time cannot distort the day
// counts.
QDateTime day(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0), QTimeZone::utc()); }

// The due date is a day of the month, not a full date; without one the key is left out. A negative
// balance is money owed.
WalletViewWithMembersRow cardRow(double balance, std::optional<int> dueDay, double limit = 1000) {
    QJsonObject row{{"id", 7}, {"type", "credit"}, {"credit_limit", limit}, {"initial_balance", balance}};
    if (dueDay) row.insert("due_date", *dueDay);
    return WalletViewWithMembersRow(row);
}

}  // namespace

TEST(CreditCardDates, DueDayIsClampedAndRollsIntoTheNextMonthOrYear) {
    using namespace CreditCardDates;
    EXPECT_EQ(dueIn(2025, 4, 31), day(2025, 4, 30));
    EXPECT_EQ(dueIn(2024, 2, 31), day(2024, 2, 29));
    EXPECT_EQ(dueIn(2025, 2, 31), day(2025, 2, 28));
    // Month numbers outside 1 to 12 carry over into the year: 13 of 2024 is January 2025, and 0 of
    // 2024 is December 2023.
    EXPECT_EQ(dueIn(2024, 13, 5), day(2025, 1, 5));
    EXPECT_EQ(dueIn(2024, 0, 5), day(2023, 12, 5));

    struct Case { QDateTime today; int dueDay; QDateTime next; int days; };
    // The due day stays 31 from month to month and is cut to each month's length anew: on 31
    // January the card is due that day, on 1 February it is due on the 28th.
    const Case cases[] = {
        {day(2025, 4, 10), 31, day(2025, 4, 30), 20},
        {day(2024, 2, 10), 31, day(2024, 2, 29), 19},
        {day(2025, 6, 15), 15, day(2025, 6, 15), 0},   // due today
        {day(2025, 6, 16), 15, day(2025, 7, 15), 29},  // past this month's due day
        {day(2025, 12, 20), 5, day(2026, 1, 5), 16},   // into January
        {day(2025, 1, 31), 31, day(2025, 1, 31), 0},
        {day(2025, 2, 1), 31, day(2025, 2, 28), 27}};
    for (const Case& c : cases) {
        const auto next = nextDue(c.dueDay, c.today);
        ASSERT_TRUE(next);
        EXPECT_EQ(*next, c.next) << c.today.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(daysUntil(*next, c.today), c.days);
    }
    EXPECT_FALSE(nextDue(std::nullopt, day(2025, 6, 1)));
}

TEST(CreditCardDates, PaidThisCycleCountsAfterThePreviousDueDateUpToTheNext) {
    using namespace CreditCardDates;
    const QDateTime next = day(2025, 6, 15);
    auto paidOn = [](int m, int d) { return std::optional(QDateTime(QDate(2025, m, d), QTime(18, 30))); };
    // The previous due date, 15 May, follows from the next one and the due day. A payment at 18:30
    // that day still belongs to the old cycle, whereas one at 18:30 on 15 June is in time, so the
    // day decides and not the hour.
    EXPECT_FALSE(paidThisCycle(paidOn(5, 15), next, 15)) << "on the previous due date";
    EXPECT_TRUE(paidThisCycle(paidOn(5, 16), next, 15));
    EXPECT_TRUE(paidThisCycle(paidOn(6, 15), next, 15));
    EXPECT_FALSE(paidThisCycle(std::nullopt, next, 15));
}

TEST(CreditCardFigures, FlagsFromMoneyAndDueDate) {
    const QDateTime today = day(2025, 6, 12);
    struct Case { double balance; std::optional<int> dueDay; std::optional<QDateTime> paid;
                  double available; bool paidOff, paidThisCycle, settled, urgent; };
    // Available is limit plus balance: 1000 - 250 = 750. Credit on the card does not raise it
    // above the limit, but overspending may take it below zero. A card is settled when paid off or
    // paid this cycle, and urgent when unsettled and due within 3 days. In the last row there is
    // no due day, hence no cycle for the payment to fall into.
    const Case cases[] = {
        {0, 15, std::nullopt, 1000, true, false, true, false},                 // nothing owed
        {250, 12, std::nullopt, 1000, true, false, true, false},               // in credit, due today
        {-1200, 20, std::nullopt, -200, false, false, false, false},           // over the limit, 8 days
        {-250, 12, std::nullopt, 750, false, false, false, true},              // due today
        {-250, 15, std::nullopt, 750, false, false, false, true},              // in 3 days
        {-250, 16, std::nullopt, 750, false, false, false, false},             // in 4 days
        {-250, 15, QDateTime(QDate(2025, 6, 1), QTime(9, 0)), 750, false, true, true, false},
        {-250, std::nullopt, QDateTime(QDate(2025, 6, 1), QTime(9, 0)), 750, false, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        const CreditCardFigures f = CreditCardFigures::of(cardRow(c.balance, c.dueDay), c.paid, today);
        EXPECT_DOUBLE_EQ(f.available, c.available);
        EXPECT_EQ(f.paidOff, c.paidOff);
        EXPECT_EQ(f.paidThisCycle, c.paidThisCycle);
        EXPECT_EQ(f.settled, c.settled);
        EXPECT_EQ(f.urgent, c.urgent);
    }
}
