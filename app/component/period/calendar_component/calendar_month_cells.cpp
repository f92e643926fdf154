/*
 * Joins the month's grid of days with the net of each day's entries and marks the selected day and
 * today; an invalid date for either marks no cell.
 */
#include "component/period/calendar_component/calendar_month_cells.h"

#include "component/period/calendar_grid/calendar_for_month.h"
#include "component/transactions/transaction_list/transaction_list_entry.h"
#include "component/transactions/transaction_list/transaction_totals.h"

QList<CalendarMonthCell> calendarMonthCells(const QDateTime& month, const QList<TransactionListEntry>& entries,
                                            QDate selectedDay, QDate today) {
    // Summed once into a hash, so each cell needs one look-up instead of a pass over the entries.
    const QHash<QDate, double> nets = dayNetTotals(entries);
    QList<CalendarMonthCell> cells;
    for (const CalendarDayStruct& day : getCalendarForMonth(month)) {
        CalendarMonthCell cell;
        cell.day = day.calendarDate()->date();
        cell.otherMonth = day.isPreviousMonth() || day.isNextMonth();
        cell.selected = cell.day == selectedDay;
        cell.today = cell.day == today;
        const auto net = nets.constFind(cell.day);
        // Income of 50 and an expense of 50 net 0, which leaves the cell without an amount.
        if (net != nets.constEnd() && *net != 0) cell.net = *net;
        cells.append(cell);
    }
    return cells;
}
