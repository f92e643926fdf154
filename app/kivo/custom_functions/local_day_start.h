#pragma once

#include <QDate>
#include <QDateTime>

// The first moment of a calendar day in the process's time zone: midnight, or, where the
// clocks jumped over midnight, the first moment after the jump. A day the zone skipped
// whole (a move across the date line) is stood in for by its neighbour in the same
// month, the day after or, for a month's last day, the day before, so that a period's
// bounds stay inside its month and year. Any valid day gives a valid moment.
QDateTime localDayStart(QDate day);

// 23:59:59 of the day; where the clocks jumped over that second, the last second
// before the next day begins.
QDateTime localDayLastSecond(QDate day);
