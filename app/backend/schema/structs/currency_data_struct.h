#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <tuple>

#include "backend/schema/util/base_struct.h"

// A currency: its code and the symbol shown with amounts.
struct CurrencyDataStruct : BaseStruct<CurrencyDataStruct, "CurrencyDataStruct"> {
    Field<QString, "code", FixedText{"USD"}> code;
    Field<QString, "symbol", FixedText{"$"}> symbol;

    static auto fieldsOf(auto& self) { return std::tie(self.code, self.symbol); }
};
