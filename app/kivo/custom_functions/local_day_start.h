#pragma once

#include <QDate>
#include <QDateTime>

// The first moment of a calendar day in the process's time zone: the earliest instant
// whose local date is the day (midnight, the first of two where the clocks went back
// over midnight, or the moment they jumped past it), whatever the process converted
// before (LocalZone). A day the zone skipped whole (a move across the date line) is
// stood in for by its neighbour in the same month, the day after or, for a month's last
// day, the day before, so that a period's bounds stay inside its month and year. Any
// valid day gives a valid moment.
QDateTime localDayStart(QDate day);

// The last second of the day: the one before the next day begins, so an hour repeated
// at the end of the day stays inside it.
QDateTime localDayLastSecond(QDate day);
