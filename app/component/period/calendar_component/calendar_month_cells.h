#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <optional>

struct TransactionListEntry;

// One cell of the spending calendar: its day, whether it belongs to a neighbouring
// month (drawn grey, not tappable), the selection and today marks, and the day's net.
struct CalendarMonthCell {
    QDate day;
    bool otherMonth = false;
    bool selected = false;
    bool today = false;
    // Income − expense + legs into − legs out of each row's own wallet, as the day
    // section's total; none on a day without entries (a day whose entries net 0 too).
    std::optional<double> net;
};

// The grid of the month `month` lies in, Monday first, with every day's net from the
// month's entries, summed in one pass.
QList<CalendarMonthCell> calendarMonthCells(const QDateTime& month, const QList<TransactionListEntry>& entries,
                                            QDate selectedDay, QDate today);
