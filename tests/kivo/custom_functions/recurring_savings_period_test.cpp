#include <gtest/gtest.h>

#include "kivo/custom_functions/recurring_savings_period.h"

TEST(RecurringSavingsPeriodStart, WeeksStartOnMondayAndMonthsOnTheirStartDay) {
    struct Case {
        const char* name;
        QDate date;
        std::optional<int> monthStart;
        bool weekly;
        QDate start;
    };
    const Case cases[] = {
        {"weekly, a Sunday", QDate(2026, 3, 29), std::nullopt, true, QDate(2026, 3, 23)},
        {"weekly, the Monday itself", QDate(2026, 3, 23), 15, true, QDate(2026, 3, 23)},
        {"monthly without a start day", QDate(2026, 3, 29), std::nullopt, false, QDate(2026, 3, 1)},
        {"monthly, on or after the start day", QDate(2026, 3, 25), 25, false, QDate(2026, 3, 25)},
        {"monthly, before the start day", QDate(2026, 3, 10), 25, false, QDate(2026, 2, 25)},
        {"a start day beyond the month's length", QDate(2026, 3, 5), 31, false, QDate(2026, 2, 28)},
        {"before the start day in January", QDate(2026, 1, 3), 10, false, QDate(2025, 12, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QDateTime start = recurringSavingsPeriodStart(QDateTime(c.date, QTime(18, 30)), c.monthStart, c.weekly);
        EXPECT_EQ(start, QDateTime(c.start, QTime(0, 0)));
    }
}
