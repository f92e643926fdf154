#include "kivo/custom_functions/period_functions.h"

#include <algorithm>

#include "kivo/custom_functions/local_day_start.h"
#include "kivo/custom_functions/local_zone.h"
#include "kivo/util/clock.h"

namespace {

QDateTime orNow(const std::optional<QDateTime>& date) { return date ? *date : Clock::instance().now(); }

// The day of the month, kept inside the month so a stray start day never makes an
// invalid date.
QDate dayOfMonth(int year, int month, int day) {
    const QDate first(year, month, 1);
    return first.addDays(std::clamp(day, 1, first.daysInMonth()) - 1);
}

QDate firstOfMonth(const QDate& day) { return QDate(day.year(), day.month(), 1); }

}  // namespace

QDateTime addCalendarDays(const QDateTime& date, int days) {
    if (!date.isValid() || days == 0 || !LocalZone::isLocal(date)) return date.addDays(days);
    QDate target = date.date().addDays(days);
    // A day the zone skipped is passed over in the direction of travel, so a step never
    // lands back where it started.
    if (localDayStart(target).date() != target) target = target.addDays(days > 0 ? 1 : -1);
    // Where one of the two days has no midnight, the same time of day would not be a
    // day start on the other.
    if (date.time() == localDayStart(date.date()).time()) return localDayStart(target);
    return LocalZone::dateTimeAt(LocalZone::wallTimeInstant(target, date.time()));
}

QDateTime startOfWeek(const QDateTime& date) {
    const QDate day = date.date();
    return localDayStart(day.addDays(1 - day.dayOfWeek()));
}

QDateTime endOfWeek(const QDateTime& date) {
    const QDate day = date.date();
    return localDayLastSecond(day.addDays(7 - day.dayOfWeek()));
}

QDateTime previousWeek(const std::optional<QDateTime>& date) { return addCalendarDays(orNow(date), -7); }
QDateTime nextWeek(const std::optional<QDateTime>& date) { return addCalendarDays(orNow(date), 7); }
QDateTime selectedDayNext1Week(const QDateTime& date) { return addCalendarDays(date, 6); }
QDateTime selectedDateNextDay(const QDateTime& date) { return addCalendarDays(date, 1); }
QDateTime currentMinus24(const QDateTime& date) { return addCalendarDays(date, -1); }
QDateTime currentMinus48Hr(const QDateTime& date) { return addCalendarDays(date, -2); }

QDateTime firstofCurrentMonth() { return firstofSelectedMonth(Clock::instance().now()); }
QDateTime firstofSelectedMonth(const QDateTime& date) { return localDayStart(firstOfMonth(date.date())); }
QDateTime firstOfPreviousMonth(const QDateTime& date) {
    return localDayStart(firstOfMonth(date.date()).addMonths(-1));
}
QDateTime firstOfNextMonth(const QDateTime& date) { return localDayStart(firstOfMonth(date.date()).addMonths(1)); }

QDateTime selectedMonthStartDate(std::optional<int> monthStartDay, const std::optional<QDateTime>& date) {
    const QDate day = orNow(date).date();
    return localDayStart(dayOfMonth(day.year(), day.month(), monthStartDay.value_or(1)));
}

QDateTime currentMonthStartDate(std::optional<int> monthStartDay) {
    const int startDay = monthStartDay.value_or(1);
    const QDate today = Clock::instance().today();
    const QDate thisMonthsStart = dayOfMonth(today.year(), today.month(), startDay);
    if (today >= thisMonthsStart) return localDayStart(thisMonthsStart);
    // Before the start day, today's period began in the month before.
    const QDate previous = firstOfMonth(today).addMonths(-1);
    return localDayStart(dayOfMonth(previous.year(), previous.month(), startDay));
}

QDateTime selectedMonthEnd(const std::optional<QDateTime>& date) {
    // QDate::addMonths keeps the day inside the target month (31 January -> 28/29 February).
    return localDayStart(orNow(date).date().addMonths(1).addDays(-1));
}

QDateTime previousMonth(const QDateTime& date) { return localDayStart(date.date().addMonths(-1)); }
QDateTime nextMonth(const QDateTime& date) { return localDayStart(date.date().addMonths(1)); }
QDateTime previousMonthSameDate() { return previousMonth(Clock::instance().now()); }

QDateTime startOfYear(const QDateTime& date) { return localDayStart(QDate(date.date().year(), 1, 1)); }
QDateTime selectedYearEnd(const QDateTime& date) { return localDayStart(QDate(date.date().year(), 12, 31)); }

int dateMinusCurrent(const std::optional<QDateTime>& date) {
    if (!date) return 0;
    const QDateTime now = Clock::instance().now();
    // Count calendar days at the same wall-clock time, so a day that is 23 or 25 hours
    // long across a daylight-saving change still counts as one day.
    qint64 days = now.date().daysTo(date->date());
    const QDateTime reached = now.addDays(days);
    if (days > 0 && reached > *date) --days;
    if (days < 0 && reached < *date) ++days;
    return int(days);
}
