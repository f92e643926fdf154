#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

struct TransactionListEntry;

// The months a category's trend shows: the last 6 or 12 month periods up to a chosen
// one (each starting on the user's month-start day), or the calendar months of a year.
enum class TrendRange { SixMonths, TwelveMonths, Year };

namespace CategoryTrend {

// Oldest first: the year's 1sts, or the n periods whose last starts on `end`.
QList<QDate> periodStarts(TrendRange range, QDate end, int year);
// A period's last day: the month's last for a year, else the day before the same day
// of the next month.
QDate periodEnd(TrendRange range, QDate start);
// The days the loader reads, both counted whole.
std::pair<QDate, QDate> loadBounds(TrendRange range, const QList<QDate>& starts);
// One sum per period of the entries' amounts for totals (of the type, when given);
// entries after the last period or before the first are left out, and a sum below 0
// shows as 0.
QList<double> totals(TrendRange range, const QList<QDate>& starts, const QList<TransactionListEntry>& entries,
                     const std::optional<QString>& categoryType);
// The mean of the periods that are over by `today`, from the first with spending on;
// none when none of them has any.
std::optional<double> average(TrendRange range, const QList<QDate>& starts, const QList<double>& totals, QDate today);
// "2024"; "Feb – Jul 2024"; "Nov 2023 – Apr 2024".
QString rangeLabel(TrendRange range, const QList<QDate>& starts, int year, const QString& locale);
// The last period after paging by `delta` ranges, never past the current period.
QDate steppedEnd(QDate end, int delta, int months, QDate currentPeriod);

}  // namespace CategoryTrend
