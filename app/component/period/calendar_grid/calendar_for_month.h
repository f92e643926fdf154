#pragma once

#include <QDateTime>
#include <QList>

#include "backend/schema/structs/calendar_day_struct.h"

// The month of the date (only its year and month count) laid out as whole weeks from
// Monday to Sunday: one cell per calendar day at its first moment, the days of the
// neighbouring months flagged. 28, 35 or 42 cells; a new list each call.
QList<CalendarDayStruct> getCalendarForMonth(const QDateTime& month);
