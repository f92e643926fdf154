#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "kivo/custom_functions/line_chart_data.h"

struct TransactionListEntry;

// The line chart's points: the entries of one category type bucketed by the days of
// a week (kind 2) or month period (3), or the months of a year (4), each amount as the
// totals add it (the entries' amountForTotals, worked out by the caller).
QList<DateSum> lineChartSeries(int kind, const QDateTime& periodStart, const QList<TransactionListEntry>& entries,
                               const QString& categoryType);
