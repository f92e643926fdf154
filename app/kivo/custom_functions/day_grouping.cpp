#include "kivo/custom_functions/day_grouping.h"

#include "kivo/custom_functions/period_functions.h"

bool uniqueDate(const QList<QDateTime>& dates, int index) {
    if (index <= 0) return true;
    if (index >= dates.size()) return false;
    return dates[index - 1].date() != dates[index].date();
}

QList<QDateTime> defaultWeekStartDates(const QDateTime& date) {
    const QDateTime monday = startOfWeek(date);
    QList<QDateTime> weeks;
    for (int week = -4; week <= 1; ++week) weeks.append(monday.addDays(7 * week));
    return weeks;
}
