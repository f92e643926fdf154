/*
 * Works out the first and last day of a recurring budget period and steps it forwards or back.
 * currentBudgetPeriod and stepBudgetPeriod both read the recurrence through recurrenceOf and share
 * anchoredMonthCycleStartingInMonth, so a stepped month is clamped just like the current one.
 * Period starts are found as plain QDate values and become moments through localDayStart; stepping
 * by days moves the moments with addCalendarDays. No state is kept between calls.
 */
#include "kivo/custom_functions/budget_period.h"

#include <algorithm>

#include "kivo/custom_functions/local_day_start.h"
#include "kivo/custom_functions/period_functions.h"

namespace {

enum class Recurrence { Daily, Weekly, Biweekly, Monthly };

// Empty and unknown texts end up as Monthly, so the switches need no error case.
// budgetPeriodDatePattern compares the text itself because it tells unknown recurrences from
// monthly ones.
Recurrence recurrenceOf(const QString& stored) {
    const QString key = stored.toLower();
    if (key == QLatin1String("daily")) return Recurrence::Daily;
    if (key == QLatin1String("weekly")) return Recurrence::Weekly;
    if (key == QLatin1String("biweekly")) return Recurrence::Biweekly;
    return Recurrence::Monthly;
}

// The anchor day of the month in a month, clamped to its length.
QDate anchoredDay(int year, int month, int anchorDay) {
    // Day 1 exists in every month, so the date is valid before the clamp: anchor 31 in April
    // becomes 30, and 29 days are added.
    const QDate first(year, month, 1);
    return first.addDays(std::clamp(anchorDay, 1, first.daysInMonth()) - 1);
}

// Only the month of `day` counts. Starting from the 1st keeps addMonths from clamping: 31 January
// and 1 give 1 February.
QDate monthAfter(const QDate& day, int months) {
    return QDate(day.year(), day.month(), 1).addMonths(months);
}


// A period never starts before the budget does.
QDateTime notBefore(const QDateTime& start, const std::optional<QDateTime>& storedStart) {
    return storedStart && start < *storedStart ? *storedStart : start;
}

}  // namespace

BudgetPeriod anchoredMonthCycleStartingInMonth(int year, int month, int anchorDay) {
    const QDate startDay = anchoredDay(year, month, anchorDay);
    const QDate next = monthAfter(startDay, 1);
    // The anchor is clamped afresh instead of being taken from startDay. With anchor 31, a period
    // starting on 30 April is followed by one on 31 May, so it ends on 30 May.
    const QDate nextStart = anchoredDay(next.year(), next.month(), anchorDay);
    return {localDayStart(startDay), localDayStart(nextStart.addDays(-1))};
}

BudgetPeriod currentBudgetPeriod(const QString& recurrence, const std::optional<QDateTime>& storedStart,
                                 const QDateTime& now) {
    // Before the stored start, the weekly and monthly cases look up the period holding that start,
    // which is the first one.
    const QDateTime ref = storedStart && now < *storedStart ? *storedStart : now;
    switch (recurrenceOf(recurrence)) {
    case Recurrence::Daily: {
        const QDateTime start = notBefore(localDayStart(now.date()), storedStart);
        return {start, start};
    }
    case Recurrence::Weekly: {
        const int anchorWeekday = storedStart ? storedStart->date().dayOfWeek() : 1;
        // Adding 7 keeps the remainder from going negative. With a Friday anchor (5) and a Tuesday
        // (2), (2 - 5 + 7) % 7 = 4 days back, the Friday before.
        const int back = (ref.date().dayOfWeek() - anchorWeekday + 7) % 7;
        const QDate startDay = ref.date().addDays(-back);
        return {notBefore(localDayStart(startDay), storedStart), localDayStart(startDay.addDays(6))};
    }
    case Recurrence::Biweekly: {
        const QDate anchor = (storedStart ? *storedStart : now).date();
        const qint64 days = anchor.daysTo(now.date());
        // Integer division drops the unfinished fortnight: 30 days after the anchor gives 30 / 14
        // * 14 = 28. Negative counts are held at 0, since 20 days early would give -14, a period
        // before the first.
        const QDate startDay = anchor.addDays(days < 0 ? 0 : days / 14 * 14);
        return {localDayStart(startDay), localDayStart(startDay.addDays(13))};
    }
    case Recurrence::Monthly: {
        const int anchorDay = storedStart ? storedStart->date().day() : 1;
        const QDate today = ref.date();
        const QDate thisMonths = anchoredDay(today.year(), today.month(), anchorDay);
        // Until this month's clamped anchor day is reached, the running period is the one begun
        // last month: with anchor 15, 10 March belongs to 15 February to 14 March.
        const QDate startMonth = today < thisMonths ? monthAfter(today, -1) : today;
        BudgetPeriod period = anchoredMonthCycleStartingInMonth(startMonth.year(), startMonth.month(), anchorDay);
        period.start = notBefore(period.start, storedStart);
        return period;
    }
    }
    return {};
}

BudgetPeriod stepBudgetPeriod(const QString& recurrence, const std::optional<QDateTime>& storedStart,
                              const BudgetPeriod& period, int steps) {
    // Both ends move by the same number of days, so the period keeps its length; negative steps go
    // back.
    const auto shifted = [&](int days) {
        return BudgetPeriod{addCalendarDays(period.start, days), addCalendarDays(period.end, days)};
    };
    switch (recurrenceOf(recurrence)) {
    case Recurrence::Daily: return shifted(steps);
    case Recurrence::Weekly: return shifted(7 * steps);
    case Recurrence::Biweekly: return shifted(14 * steps);
    case Recurrence::Monthly: {
        // Taking the day from the stored start matters after a short month: a period clamped to 28
        // February still steps to 31 March.
        const int anchorDay = (storedStart ? *storedStart : period.start).date().day();
        const QDate month = monthAfter(period.start.date(), steps);
        return anchoredMonthCycleStartingInMonth(month.year(), month.month(), anchorDay);
    }
    }
    return period;
}

QDateTime nextMonthMinus1(const QDateTime& start) {
    const QDate day = start.date();
    // Adding days to the 1st lets the date overflow where addMonths would clamp: 31 January 2023
    // gives 1 February plus 30 days, 3 March, so the result is 2 March.
    const QDate sameDayNextMonth = monthAfter(day, 1).addDays(day.day() - 1);
    return addCalendarDays(start, static_cast<int>(day.daysTo(sameDayNextMonth)) - 1);
}

QString budgetPeriodDatePattern(const QString& recurrence) {
    const QString key = recurrence.toLower();
    if (key == QLatin1String("monthly") || key.isEmpty()) return QStringLiteral("yMMMd");
    if (key == QLatin1String("daily") || key == QLatin1String("weekly") || key == QLatin1String("biweekly"))
        return QStringLiteral("MMMEd");
    return {};
}

bool budgetPeriodShowsEnd(const QString& recurrence) { return recurrence.toLower() != QLatin1String("daily"); }
