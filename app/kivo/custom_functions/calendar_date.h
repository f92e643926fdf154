#pragma once

#include <QDate>
#include <QList>

// A calendar date from a year, a month and a day with the overflow carried over:
// month 0 is December of the year before and month 13 January of the next; day 0 is
// the last day of the month before, and a day past the month's end runs on into the
// next month. QDate::addMonths clamps the day instead, which paging and quick ranges
// must not do.
QDate calendarDate(int year, int month, int day);

// The Mondays of the weeks that show the date's month, four to six of them, the first
// perhaps in the month before. Weeks start on Monday in every language.
QList<QDate> weeksOf(QDate month);
