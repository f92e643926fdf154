#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <tuple>

#include "backend/schema/util/base_struct.h"

// One day of the week's logging check.
struct WeekStreakCheckStruct : BaseStruct<WeekStreakCheckStruct, "WeekStreakCheckStruct"> {
    Field<QDateTime, "date", NoDefault{}> date;  // local midnight
    Field<bool, "check"> check;

    static auto fieldsOf(auto& self) { return std::tie(self.date, self.check); }
};
