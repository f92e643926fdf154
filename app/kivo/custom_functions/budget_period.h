#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// Recurring budget periods in local calendar time. A period is given by its first and
// last day (both included, each at the day's first moment); steps are calendar days, so
// a period boundary stays on midnight across a daylight-saving change.
struct BudgetPeriod {
    QDateTime start;
    QDateTime end;  // the first moment of the period's last day
    bool operator==(const BudgetPeriod&) const = default;
};

// The monthly period that starts in the month (year, month) on the anchor day (1 to
// 31, lowered to the month's length) and ends the day before the next month's anchor
// day, so that consecutive periods join: with 31, 31 Jan to 27 Feb, then 28 Feb to 30 Mar.
BudgetPeriod anchoredMonthCycleStartingInMonth(int year, int month, int anchorDay);

// The period of a budget with this recurrence ("daily", "weekly", "biweekly", anything
// else monthly; compared lower-cased) and stored start that holds `now`, or the first
// period while `now` is before the stored start. A monthly anchor beyond a month's
// length falls on that month's last day.
BudgetPeriod currentBudgetPeriod(const QString& recurrence, const std::optional<QDateTime>& storedStart,
                                 const QDateTime& now);

// The period `steps` periods after (before, when negative) the given one. Monthly
// periods keep the stored start's day of the month as their anchor, so stepping through
// a short month does not move later periods.
BudgetPeriod stepBudgetPeriod(const QString& recurrence, const std::optional<QDateTime>& storedStart,
                              const BudgetPeriod& period, int steps);

// The end of a monthly period starting at `start`: the same day and time one month
// later (a day beyond that month's length runs on into the next), one calendar day back.
QDateTime nextMonthMinus1(const QDateTime& start);

// The date pattern a budget's period is shown in: "yMMMd" for a monthly budget (or one
// without a recurrence), "MMMEd" for a daily, weekly or biweekly one, compared without
// letter case ("Monthly" is stored too); empty for any other recurrence.
QString budgetPeriodDatePattern(const QString& recurrence);
// Whether the period shows its last day beside its first: all but a daily budget's.
bool budgetPeriodShowsEnd(const QString& recurrence);
