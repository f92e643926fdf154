/*
 * Works out savings periods: a date leads to the start of its week or month period, and a start
 * leads to that period's end or to another start. Moments are taken to local time before their
 * calendar day is read, and results go back through localDayStart, endOfWeek, localDayLastSecond
 * or addCalendarDays.
 */
#include "kivo/custom_functions/recurring_savings_period.h"

#include <algorithm>

#include "kivo/custom_functions/local_day_start.h"
#include "kivo/custom_functions/period_functions.h"

namespace {

QDate monthStartIn(int year, int month, std::optional<int> monthStart) {
    const QDate first(year, month, 1);
    return QDate(year, month, std::clamp(monthStart.value_or(1), 1, first.daysInMonth()));
}

QDate monthStartMonthsAfter(QDate day, std::optional<int> monthStart, int months) {
    // Counting from the 1st keeps a clamped day from sticking: with start day 31, one month after
    // 28 February is 31 March, not the 28th.
    const QDate month = QDate(day.year(), day.month(), 1).addMonths(months);
    return monthStartIn(month.year(), month.month(), monthStart);
}

}  // namespace

bool isWeeklyRecurrence(const std::optional<QString>& recurrence) { return recurrence == QStringLiteral("weekly"); }

QDateTime recurringSavingsPeriodStart(const QDateTime& date, std::optional<int> monthStart, bool weekly) {
    const QDate day = date.toLocalTime().date();
    // Qt numbers Monday 1 to Sunday 7, so a Wednesday goes back 1 - 3 = -2 days.
    if (weekly) return localDayStart(day.addDays(1 - day.dayOfWeek()));
    QDate start = monthStartIn(day.year(), day.month(), monthStart);
    // With start day 25, 10 March comes before 25 March, so its period began on 25 February.
    if (day < start) start = monthStartMonthsAfter(day, monthStart, -1);
    return localDayStart(start);
}

QDateTime recurringSavingsPeriodEnd(const QDateTime& start, std::optional<int> monthStart, bool weekly) {
    if (weekly) return endOfWeek(start.toLocalTime());
    const QDate next = monthStartMonthsAfter(start.toLocalTime().date(), monthStart, 1);
    return localDayLastSecond(next.addDays(-1));
}

QDateTime recurringSavingsPeriodStep(const QDateTime& start, std::optional<int> monthStart, bool weekly, int steps) {
    if (weekly) return addCalendarDays(start.toLocalTime(), 7 * steps);
    return localDayStart(monthStartMonthsAfter(start.toLocalTime().date(), monthStart, steps));
}

bool isCurrentSavingsPeriod(const QDateTime& start, const QDateTime& now, std::optional<int> monthStart, bool weekly) {
    return start == recurringSavingsPeriodStart(now, monthStart, weekly);
}
