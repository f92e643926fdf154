#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <tuple>

#include "backend/schema/util/base_struct.h"

// One point of a line chart: a day or month and its total.
struct LineChartDateSumStruct : BaseStruct<LineChartDateSumStruct, "LineChartDateSumStruct"> {
    Field<QDateTime, "date", NoDefault{}> date;
    Field<double, "sum"> sum;

    static auto fieldsOf(auto& self) { return std::tie(self.date, self.sum); }
};
