#include "kivo/custom_functions/recurring_savings_period.h"

#include <algorithm>

namespace {

QDate monthStartIn(int year, int month, int day) {
    const QDate first(year, month, 1);
    return QDate(year, month, std::clamp(day, 1, first.daysInMonth()));
}

}  // namespace

QDateTime recurringSavingsPeriodStart(const QDateTime& date, std::optional<int> monthStart, bool weekly) {
    const QDate day = date.toLocalTime().date();
    if (weekly) return QDateTime(day.addDays(1 - day.dayOfWeek()), QTime(0, 0));
    const int startDay = monthStart.value_or(1);
    QDate start = monthStartIn(day.year(), day.month(), startDay);
    if (day < start) {
        const QDate previous = day.addMonths(-1);
        start = monthStartIn(previous.year(), previous.month(), startDay);
    }
    return QDateTime(start, QTime(0, 0));
}
