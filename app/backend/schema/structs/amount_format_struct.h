/*
 * Holds three independent switches for writing amounts; fieldsOf returns references to them in
 * declaration order, const ones when the object is const.
 */
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <tuple>

#include "backend/schema/util/base_struct.h"

// How amounts are written.
struct AmountFormatStruct : BaseStruct<AmountFormatStruct, "AmountFormatStruct"> {
    Field<bool, "shortForm"> shortForm;
    Field<bool, "dotSeparator"> dotSeparator;
    Field<bool, "currencyAfter"> currencyAfter;

    static auto fieldsOf(auto& self) { return std::tie(self.shortForm, self.dotSeparator, self.currencyAfter); }
};
