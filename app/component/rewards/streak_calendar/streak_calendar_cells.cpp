/*
 * Collects the local days that have at least one entry into a set, then walks the month's grid and
 * marks each cell against that set and against today.
 */
#include "component/rewards/streak_calendar/streak_calendar_cells.h"

#include <QSet>

#include "component/period/calendar_grid/calendar_for_month.h"

QList<StreakCalendarCell> streakCalendarCells(const QDateTime& month, const QList<InputRow>& inputs, QDate today) {
    QSet<QDate> logged;
    for (const InputRow& row : inputs) {
        // A row without a recurring flag counts as an ordinary entry and earns its coin.
        if (row.isRecurring().value_or(false)) continue;
        // Stored in UTC: the day is the one the user saw.
        logged.insert(row.createdAt().toLocalTime().date());
    }
    QList<StreakCalendarCell> cells;
    for (const CalendarDayStruct& day : getCalendarForMonth(month)) {
        StreakCalendarCell cell;
        cell.day = day.calendarDate()->date();
        cell.inMonth = !day.isPreviousMonth() && !day.isNextMonth();
        // The set may hold days of a neighbouring month, so membership alone is not enough for a
        // coin.
        cell.coin = cell.inMonth && logged.contains(cell.day);
        cell.today = cell.day == today;
        cells.append(cell);
    }
    return cells;
}
