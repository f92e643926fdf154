#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>
#include <optional>

// Calendar steps in one time zone's Gregorian calendar, as the widgets plan their
// timelines. A wall time the zone skips (a clock change) moves to the first time that
// exists after it; a wall time it shows twice is the first of the two.
namespace ZoneCalendar {

QDate dayOf(const QDateTime& instant, const QTimeZone& zone);
int hourOf(const QDateTime& instant, const QTimeZone& zone);
QDateTime atWallTime(QDate day, QTime time, const QTimeZone& zone);
QDateTime startOfDay(QDate day, const QTimeZone& zone);
// The start of the day after the instant's day: where a clock change moves a midnight,
// the step goes to the next day's own start, never a fixed length past a moved one.
QDateTime startOfNextDay(const QDateTime& instant, const QTimeZone& zone);
// The same wall time days later (or earlier).
QDateTime addDays(const QDateTime& instant, int days, const QTimeZone& zone);
// hour:00:00 on the instant's day.
QDateTime atHourOfDay(const QDateTime& instant, int hour, const QTimeZone& zone);
// The whole days from the start of one day to the start of another; negative when
// `to` comes first.
qint64 wholeDaysBetween(QDate from, QDate to);

// Days written "yyyy-MM-dd", zero-padded, as the app stores them; anything else is no day.
QString dayText(QDate day);
std::optional<QDate> parseDayText(const QString& text);

}  // namespace ZoneCalendar
