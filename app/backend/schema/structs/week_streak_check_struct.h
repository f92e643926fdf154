#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <tuple>

#include "backend/schema/util/record.h"

// One day of the week's logging check.
struct WeekStreakCheckStruct : Record<WeekStreakCheckStruct, "WeekStreakCheckStruct"> {
    Field<QDateTime, "date", NoDefault{}> date;  // local midnight
    Field<bool, "check"> check;

    static auto fieldsOf(auto& self) { return std::tie(self.date, self.check); }
};
