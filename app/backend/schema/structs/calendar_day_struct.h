/*
 * Pairs a date with two flags that tell days of the neighbouring months from the grid's own; the
 * date is declared without a default.
 */
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <tuple>

#include "backend/schema/util/base_struct.h"

// One day cell of a month grid.
struct CalendarDayStruct : BaseStruct<CalendarDayStruct, "CalendarDayStruct"> {
    Field<bool, "isPreviousMonth"> isPreviousMonth;
    Field<bool, "isNextMonth"> isNextMonth;
    Field<QDateTime, "calendarDate", NoDefault{}> calendarDate;

    static auto fieldsOf(auto& self) { return std::tie(self.isPreviousMonth, self.isNextMonth, self.calendarDate); }
};
