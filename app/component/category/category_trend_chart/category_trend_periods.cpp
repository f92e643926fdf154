/*
 * Works out the month periods of a trend and reduces dated entries to one sum per period and one
 * mean. Control starts at periodStarts, whose ascending list the other functions take as input:
 * loadBounds turns it into the days to read, totals sorts entries into it, and average walks its
 * finished periods. No state is kept between calls, so a caller must pass the same range and
 * starts to each for the results to line up by index.
 */
#include "component/category/category_trend_chart/category_trend_periods.h"

#include "component/transactions/transaction_list/transaction_list_entry.h"
#include "kivo/custom_functions/calendar_date.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/local_day_start.h"
#include "kivo/custom_functions/period_functions.h"

namespace CategoryTrend {

namespace {

int monthsOf(TrendRange range) { return range == TrendRange::SixMonths ? 6 : 12; }

QString formatted(const char* pattern, QDate day, const QString& locale) {
    return dateTimeFormat(QString::fromLatin1(pattern), localDayStart(day), locale);
}

}  // namespace

QList<QDate> periodStarts(TrendRange range, QDate end, int year) {
    QList<QDate> starts;
    if (range == TrendRange::Year) {
        for (int month = 1; month <= 12; ++month) starts.append(QDate(year, month, 1));
        return starts;
    }
    const int n = monthsOf(range);
    // The month may come out as zero or below, and calendarDate carries it into the year before:
    // for six periods ending in March, the first month is 3 + 0 - 6 + 1 = -2, October of the
    // previous year.
    for (int i = 0; i < n; ++i) starts.append(calendarDate(end.year(), end.month() + i - n + 1, end.day()));
    return starts;
}

QDate periodEnd(TrendRange range, QDate start) {
    // Day 0 of the following month stands for this month's last day.
    if (range == TrendRange::Year) return calendarDate(start.year(), start.month() + 1, 0);
    return selectedMonthEnd(localDayStart(start)).date();
}

std::pair<QDate, QDate> loadBounds(TrendRange range, const QList<QDate>& starts) {
    if (starts.isEmpty()) return {};
    if (range == TrendRange::Year) return {starts.first(), QDate(starts.first().year(), 12, 31)};
    return {starts.first(), periodEnd(range, starts.last())};
}

QList<double> totals(TrendRange range, const QList<QDate>& starts, const QList<TransactionListEntry>& entries,
                     const std::optional<QString>& categoryType) {
    QList<double> sums(starts.size(), 0.0);
    if (starts.isEmpty()) return sums;
    const QDate lastEnd = periodEnd(range, starts.last());
    for (const TransactionListEntry& e : entries) {
        // Dropping days before the first start also bounds the search below, which has no index
        // check of its own.
        if (!e.day.isValid() || e.day > lastEnd || e.day < starts.first()) continue;
        if (categoryType && e.categoryType != *categoryType) continue;
        // The latest start on or before the day: the starts are few, the entries many.
        qsizetype i = starts.size() - 1;
        while (starts[i] > e.day) --i;
        sums[i] += e.amountForTotals.value_or(0);
    }
    // Clamped only after adding up, so negative amounts first offset positive ones: 30 and -50
    // give -20, shown as 0.
    for (double& s : sums) s = std::max(0.0, s);
    return sums;
}

std::optional<double> average(TrendRange range, const QList<QDate>& starts, const QList<double>& totals, QDate today) {
    double sum = 0;
    int count = 0;
    for (qsizetype i = 0; i < starts.size() && i < totals.size(); ++i) {
        // The starts ascend, so no later period can be over either. A period ending today still
        // counts as unfinished.
        if (periodEnd(range, starts[i]) >= today) break;
        // Months before the first one with spending do not count.
        if (count == 0 && totals[i] <= 0) continue;
        // Empty months after the first spending do count: 0, 40, 0, 20 gives 60 / 3 = 20.
        sum += totals[i];
        ++count;
    }
    if (count == 0) return std::nullopt;
    return sum / count;
}

QString rangeLabel(TrendRange range, const QList<QDate>& starts, int year, const QString& locale) {
    if (range == TrendRange::Year) return QString::number(year);
    if (starts.isEmpty()) return {};
    const QDate first = starts.first();
    const QDate last = starts.last();
    const QString from = formatted(first.year() == last.year() ? "MMM" : "MMM yyyy", first, locale);
    return from + QStringLiteral(" – ") + formatted("MMM yyyy", last, locale);
}

QDate steppedEnd(QDate end, int delta, int months, QDate currentPeriod) {
    const QDate next = calendarDate(end.year(), end.month() + delta * months, end.day());
    return next > currentPeriod ? currentPeriod : next;
}

}  // namespace CategoryTrend
