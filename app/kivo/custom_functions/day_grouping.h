#pragma once

#include <QDateTime>
#include <QList>

// Whether a day header belongs before the row at index: the first row always gets
// one, later rows when their calendar day differs from the row before.
bool uniqueDate(const QList<QDateTime>& dates, int index);

// The six week starts (each Monday's first moment) the week picker offers around the
// date: four weeks back to the week after, ascending.
QList<QDateTime> defaultWeekStartDates(const QDateTime& date);
