/*
 * Places day headers in a date list and lists week starts around a date.
 */
#include "kivo/custom_functions/day_grouping.h"

#include "kivo/custom_functions/local_day_start.h"

bool uniqueDate(const QList<QDateTime>& dates, int index) {
    if (index <= 0) return true;
    if (index >= dates.size()) return false;
    return dates[index - 1].date() != dates[index].date();
}

QList<QDateTime> defaultWeekStartDates(const QDateTime& date) {
    const QDate day = date.date();
    // Qt counts Monday as 1, so a Wednesday moves back by 1 - 3 = -2 days.
    const QDate monday = day.addDays(1 - day.dayOfWeek());
    QList<QDateTime> weeks;
    for (int week = -4; week <= 1; ++week) weeks.append(localDayStart(monday.addDays(7 * week)));
    return weeks;
}
