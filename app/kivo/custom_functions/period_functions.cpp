#include "kivo/custom_functions/period_functions.h"

#include <algorithm>

#include "kivo/util/clock.h"

namespace {

QDateTime orNow(const std::optional<QDateTime>& date) { return date ? *date : Clock::instance().now(); }

QDateTime localMidnight(const QDate& day) { return QDateTime(day, QTime(0, 0), Qt::LocalTime); }

// The day of the month, kept inside the month so a stray start day never makes an
// invalid date.
QDate dayOfMonth(int year, int month, int day) {
    const QDate first(year, month, 1);
    return first.addDays(std::clamp(day, 1, first.daysInMonth()) - 1);
}

QDate firstOfMonth(const QDate& day) { return QDate(day.year(), day.month(), 1); }

}  // namespace

QDateTime startOfWeek(const QDateTime& date) {
    const QDate day = date.date();
    return localMidnight(day.addDays(1 - day.dayOfWeek()));
}

QDateTime endOfWeek(const QDateTime& date) {
    const QDate day = date.date();
    return QDateTime(day.addDays(7 - day.dayOfWeek()), QTime(23, 59, 59), Qt::LocalTime);
}

QDateTime previousWeek(const std::optional<QDateTime>& date) { return orNow(date).addDays(-7); }
QDateTime nextWeek(const std::optional<QDateTime>& date) { return orNow(date).addDays(7); }
QDateTime selectedDayNext1Week(const QDateTime& date) { return date.addDays(6); }
QDateTime selectedDateNextDay(const QDateTime& date) { return date.addDays(1); }
QDateTime currentMinus24(const QDateTime& date) { return date.addDays(-1); }
QDateTime currentMinus48Hr(const QDateTime& date) { return date.addDays(-2); }

QDateTime firstofCurrentMonth() { return firstofSelectedMonth(Clock::instance().now()); }
QDateTime firstofSelectedMonth(const QDateTime& date) { return localMidnight(firstOfMonth(date.date())); }
QDateTime firstOfPreviousMonth(const QDateTime& date) {
    return localMidnight(firstOfMonth(date.date()).addMonths(-1));
}
QDateTime firstOfNextMonth(const QDateTime& date) { return localMidnight(firstOfMonth(date.date()).addMonths(1)); }

QDateTime selectedMonthStartDate(std::optional<int> monthStartDay, const std::optional<QDateTime>& date) {
    const QDate day = orNow(date).date();
    return localMidnight(dayOfMonth(day.year(), day.month(), monthStartDay.value_or(1)));
}

QDateTime currentMonthStartDate(std::optional<int> monthStartDay) {
    const int startDay = monthStartDay.value_or(1);
    const QDate today = Clock::instance().today();
    const QDate thisMonthsStart = dayOfMonth(today.year(), today.month(), startDay);
    if (today >= thisMonthsStart) return localMidnight(thisMonthsStart);
    // Before the start day, today's period began in the month before.
    const QDate previous = firstOfMonth(today).addMonths(-1);
    return localMidnight(dayOfMonth(previous.year(), previous.month(), startDay));
}

QDateTime selectedMonthEnd(const std::optional<QDateTime>& date) {
    // QDate::addMonths keeps the day inside the target month (31 January -> 28/29 February).
    return localMidnight(orNow(date).date().addMonths(1).addDays(-1));
}

QDateTime previousMonth(const QDateTime& date) { return localMidnight(date.date().addMonths(-1)); }
QDateTime nextMonth(const QDateTime& date) { return localMidnight(date.date().addMonths(1)); }
QDateTime previousMonthSameDate() { return previousMonth(Clock::instance().now()); }

QDateTime startOfYear(const QDateTime& date) { return localMidnight(QDate(date.date().year(), 1, 1)); }
QDateTime selectedYearEnd(const QDateTime& date) { return localMidnight(QDate(date.date().year(), 12, 31)); }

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
