#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <optional>

// The calendar arithmetic of recurring definitions. Occurrences are wall-clock times
// (a date and a time of day, no zone) in the definition's own time zone, so that a
// monthly payment stays at its time of day across daylight-saving changes. Wall-clock
// values are held in QDateTime with the UTC spec, which never shifts them.
namespace RecurringSchedule {

enum class Unit { day, week, month, year };

// "Day", "Week", "Month" or "Year" (any letter case); none for anything else.
std::optional<Unit> unitFrom(const QString& text);

// The next wall-clock occurrence after `occurrence`: `count` days or weeks later, or
// `count` months or years later on `anchorDay`, clamped to the month's last day (31 Jan,
// 28 Feb, 31 Mar for an anchor of 31).
QDateTime advance(const QDateTime& occurrence, qint64 count, Unit unit, int anchorDay);

// The zone named by `name` in the time-zone database; UTC for an unknown or empty name.
QTimeZone zoneNamed(const QString& name);

// The instant at which a wall-clock time happens in `zone`. A time skipped by a
// daylight-saving change falls just after the gap; of a repeated hour one pass is
// taken (the job then moves the wall-clock value on, so the other books nothing).
QDateTime instantOf(const QDateTime& wallClock, const QTimeZone& zone);

// The stored form of a wall-clock time ("2025-01-31T09:00:00.000") and back (invalid
// when the text is no date-time).
QString wallClockText(const QDateTime& wallClock);
QDateTime wallClockFrom(const QString& text);

}  // namespace RecurringSchedule
