#pragma once

#include <QDateTime>
#include <QList>
#include <optional>

// One entry as a trend line reads it: its local date-time and its amount, already in
// the currency the totals are shown in (absent adds nothing).
struct DatedAmount {
    QDateTime date;
    std::optional<double> amount;
};

// One point of a trend line: the first moment of its day or month and its sum.
struct DateSum {
    QDateTime date;
    double sum = 0;
};

// The seven days from the week's first day.
QList<DateSum> lineChartDataWeek(const QDateTime& weekStart, const QList<DatedAmount>& entries);
// Every day of the month period that starts on the date, to the day before the same
// day of the next month.
QList<DateSum> lineChartDataMonth(const QDateTime& monthStart, const QList<DatedAmount>& entries);
// The twelve months of the date's year; entries of other years are left out.
QList<DateSum> lineChartDataYear(const QDateTime& anyDayOfYear, const QList<DatedAmount>& entries);
