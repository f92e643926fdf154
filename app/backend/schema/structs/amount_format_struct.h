#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <tuple>

#include "backend/schema/util/record.h"

// How amounts are written.
struct AmountFormatStruct : Record<AmountFormatStruct, "AmountFormatStruct"> {
    Field<bool, "shortForm"> shortForm;
    Field<bool, "dotSeparator"> dotSeparator;
    Field<bool, "currencyAfter"> currencyAfter;

    static auto fieldsOf(auto& self) { return std::tie(self.shortForm, self.dotSeparator, self.currencyAfter); }
};
