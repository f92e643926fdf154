/*
 * Carries overflowing months and days into their neighbours, which weeksOf uses to find the last
 * day of its month and to step from Monday to Monday.
 */
#include "kivo/custom_functions/calendar_date.h"

namespace {

// Floor division, so month 0 and negative months land in earlier years.
int floorDiv(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

}  // namespace

QDate calendarDate(int year, int month, int day) {
    const int monthIndex = month - 1;
    // Month 0 has index -1 and carries -1 year, giving month -1 + 12 + 1 = 12.
    const int carriedYears = floorDiv(monthIndex, 12);
    const QDate first(year + carriedYears, monthIndex - carriedYears * 12 + 1, 1);
    return first.addDays(day - 1);
}

QList<QDate> weeksOf(QDate month) {
    QList<QDate> mondays;
    if (!month.isValid()) return mondays;
    const QDate first(month.year(), month.month(), 1);
    const QDate last = calendarDate(month.year(), month.month() + 1, 0);
    // A month starting on a Thursday (4) goes back 3 days.
    for (QDate monday = first.addDays(1 - first.dayOfWeek()); monday <= last;
         monday = calendarDate(monday.year(), monday.month(), monday.day() + 7))
        mondays.append(monday);
    return mondays;
}
