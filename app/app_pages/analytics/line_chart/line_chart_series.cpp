/*
 * Narrows the entries to one category type and passes their dates and amounts to the bucketing of
 * the chosen period.
 */
#include "app_pages/analytics/line_chart/line_chart_series.h"

#include "component/transactions/transaction_list/transaction_list_entry.h"

QList<DateSum> lineChartSeries(int kind, const QDateTime& periodStart, const QList<TransactionListEntry>& entries,
                               const QString& categoryType) {
    QList<DatedAmount> amounts;
    amounts.reserve(entries.size());
    for (const TransactionListEntry& e : entries)
        if (e.categoryType == categoryType) amounts.append({e.date, e.amountForTotals});
    // Other kinds fall through to the month, so 7 gives month points too.
    if (kind == 2) return lineChartDataWeek(periodStart, amounts);
    if (kind == 4) return lineChartDataYear(periodStart, amounts);
    return lineChartDataMonth(periodStart, amounts);
}
