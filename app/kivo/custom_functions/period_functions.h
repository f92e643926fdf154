#pragma once

#include <QDateTime>
#include <optional>

// Periods of local calendar time: weeks start on Monday, a month period starts on the
// user's month-start day. Steps are calendar days, so the wall-clock time of a date
// survives a daylight-saving change, and the first moment of a day leads to the first
// moment of the day reached. "00:00" below is a day's first moment (localDayStart), which
// is later where the clocks jumped over midnight. Where an argument may be absent,
// absent means now.

// The date that many calendar days later (earlier when negative), stepped as above; a
// wall time the clocks skip on the day reached moves by the jump but stays on that day.
QDateTime addCalendarDays(const QDateTime& date, int days);

QDateTime startOfWeek(const QDateTime& date);  // Monday 00:00
QDateTime endOfWeek(const QDateTime& date);    // Sunday 23:59:59 (localDayLastSecond)

QDateTime previousWeek(const std::optional<QDateTime>& date = std::nullopt);
QDateTime nextWeek(const std::optional<QDateTime>& date = std::nullopt);
// The last day of a week that starts on the date.
QDateTime selectedDayNext1Week(const QDateTime& date);
QDateTime selectedDateNextDay(const QDateTime& date);
QDateTime currentMinus24(const QDateTime& date);
QDateTime currentMinus48Hr(const QDateTime& date);

QDateTime firstofCurrentMonth();
QDateTime firstofSelectedMonth(const QDateTime& date);
QDateTime firstOfPreviousMonth(const QDateTime& date);
QDateTime firstOfNextMonth(const QDateTime& date);

// The given day (1 when absent) of the date's month, 00:00.
QDateTime selectedMonthStartDate(std::optional<int> monthStartDay = std::nullopt,
                                 const std::optional<QDateTime>& date = std::nullopt);
// The start of the month period that holds today.
QDateTime currentMonthStartDate(std::optional<int> monthStartDay = std::nullopt);
// The last day of the month period that starts on the date: the day before the same
// day of the next month (clamped to that month's length), 00:00.
QDateTime selectedMonthEnd(const std::optional<QDateTime>& date = std::nullopt);
// The same day of the month before or after, clamped to that month's last day, 00:00.
QDateTime previousMonth(const QDateTime& date);
QDateTime nextMonth(const QDateTime& date);
QDateTime previousMonthSameDate();

QDateTime startOfYear(const QDateTime& date);
QDateTime selectedYearEnd(const QDateTime& date);  // 31 December, 00:00

// Whole days from now until the date, the fraction dropped toward zero; 0 when absent.
int dateMinusCurrent(const std::optional<QDateTime>& date);
