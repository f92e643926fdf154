#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// The periods of recurring savings goals. A weekly period runs from a Monday's first
// moment to the following Sunday's last second; a monthly one from the month-start
// day of a month (day 1 when none; a day beyond a month's length is its last day) to
// the last second of the day before the next period begins. Only the recurrence
// "weekly" is weekly; every other value (also none) is monthly.

bool isWeeklyRecurrence(const std::optional<QString>& recurrence);

// The first moment (local time) of the period that holds `date`.
QDateTime recurringSavingsPeriodStart(const QDateTime& date, std::optional<int> monthStart, bool weekly);

// The last second of the period that starts at `start`.
QDateTime recurringSavingsPeriodEnd(const QDateTime& start, std::optional<int> monthStart, bool weekly);

// The start of the period `steps` periods after (negative: before) the one that starts
// at `start`: seven calendar days a step for weeks (the time of day kept), the
// month-start day of the month so many months on for months.
QDateTime recurringSavingsPeriodStep(const QDateTime& start, std::optional<int> monthStart, bool weekly, int steps);

// Whether `start` begins the period that holds `now` (a period not begun yet never is).
bool isCurrentSavingsPeriod(const QDateTime& start, const QDateTime& now, std::optional<int> monthStart, bool weekly);
