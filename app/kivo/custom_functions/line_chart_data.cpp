/*
 * Turns dated amounts into chart points, one per day or month, with a 0 point where nothing was
 * entered. Week and month first total the entries by local day in sumsByDay, then dailySeries
 * reads off just the days it needs, so entries outside the period have no effect. The year version
 * totals straight into twelve months.
 */
#include "kivo/custom_functions/line_chart_data.h"

#include <QHash>

#include "kivo/custom_functions/local_day_start.h"
#include "kivo/custom_functions/period_functions.h"

namespace {

// The local calendar day of the moment (no zone look-up when it is local already).
QDate localDay(const QDateTime& date) {
    // 20:00 UTC on 5 March counts for 6 March in a UTC+7 zone.
    return date.timeSpec() == Qt::LocalTime ? date.date() : date.toLocalTime().date();
}

// Sums by local calendar day: days compare as dates, so a daylight-saving change
// never splits or merges them.
QHash<QDate, double> sumsByDay(const QList<DatedAmount>& entries) {
    QHash<QDate, double> sums;
    for (const DatedAmount& e : entries) sums[localDay(e.date)] += e.amount.value_or(0);
    return sums;
}

QList<DateSum> dailySeries(QDate first, qint64 days, const QHash<QDate, double>& sums) {
    QList<DateSum> series;
    series.reserve(days);
    for (qint64 i = 0; i < days; ++i) {
        const QDate day = first.addDays(i);
        series.append({localDayStart(day), sums.value(day, 0.0)});
    }
    return series;
}

}  // namespace

QList<DateSum> lineChartDataWeek(const QDateTime& weekStart, const QList<DatedAmount>& entries) {
    return dailySeries(weekStart.toLocalTime().date(), 7, sumsByDay(entries));
}

QList<DateSum> lineChartDataMonth(const QDateTime& monthStart, const QList<DatedAmount>& entries) {
    const QDate first = monthStart.toLocalTime().date();
    const QDate last = selectedMonthEnd(localDayStart(first)).date();
    // Both ends count: from 5 March to 4 April daysTo gives 30, so the series has 31 days.
    return dailySeries(first, first.daysTo(last) + 1, sumsByDay(entries));
}

QList<DateSum> lineChartDataYear(const QDateTime& anyDayOfYear, const QList<DatedAmount>& entries) {
    const int year = anyDayOfYear.toLocalTime().date().year();
    double sums[12] = {};
    for (const DatedAmount& e : entries) {
        const QDate day = localDay(e.date);
        // January is slot 0; without the year test, last year's March would add to this one.
        if (day.year() == year) sums[day.month() - 1] += e.amount.value_or(0);
    }
    QList<DateSum> series;
    series.reserve(12);
    for (int m = 1; m <= 12; ++m) series.append({localDayStart(QDate(year, m, 1)), sums[m - 1]});
    return series;
}
