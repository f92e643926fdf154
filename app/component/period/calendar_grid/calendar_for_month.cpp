/*
 * Widens a month to whole weeks and emits one cell per day, flagging those outside the month.
 */
#include "component/period/calendar_grid/calendar_for_month.h"

#include "kivo/custom_functions/calendar_date.h"
#include "kivo/custom_functions/local_day_start.h"

QList<CalendarDayStruct> getCalendarForMonth(const QDateTime& month) {
    const QDate day = month.date();
    const QDate first(day.year(), day.month(), 1);
    // Day 0 of the next month means the last day of this one; December passes month 13, which the
    // helper must accept.
    const QDate last = calendarDate(day.year(), day.month() + 1, 0);
    // Qt numbers Monday 1 and Sunday 7: a first on Wednesday (3) goes back 2 days, and a last on
    // Friday (5) goes on 2.
    const QDate gridStart = first.addDays(1 - first.dayOfWeek());
    const QDate gridEnd = last.addDays(7 - last.dayOfWeek());
    QList<CalendarDayStruct> cells;
    // daysTo() leaves out the end day: 34 days apart makes 35 cells.
    cells.reserve(int(gridStart.daysTo(gridEnd)) + 1);
    // Calendar days, never 24-hour steps, so a daylight-saving change neither repeats
    // nor skips a day.
    for (QDate d = gridStart; d <= gridEnd; d = d.addDays(1)) {
        CalendarDayStruct cell;
        cell.isPreviousMonth = d < first;
        cell.isNextMonth = d > last;
        cell.calendarDate = localDayStart(d);
        cells.append(cell);
    }
    return cells;
}
