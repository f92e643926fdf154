#pragma once

#include <QDateTime>
#include <optional>

// The first day (at its first moment, local time) of the recurring-savings period that
// holds `date`: for a weekly goal the Monday of its week; for a monthly goal the
// month-start day of its month, or of the month before when the date's day comes
// earlier (day 1 when none; a day beyond a month's length is its last day).
QDateTime recurringSavingsPeriodStart(const QDateTime& date, std::optional<int> monthStart, bool weekly);
