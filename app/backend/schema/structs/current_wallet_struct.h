/*
 * Describes the wallet on show, with its currency nested as a struct and with defaults for
 * currency and type.
 */
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <tuple>

#include "backend/schema/util/base_struct.h"
#include "backend/schema/structs/currency_data_struct.h"
// The wallet the app is showing.
struct CurrentWalletStruct : BaseStruct<CurrentWalletStruct, "CurrentWalletStruct"> {
    // Passed to Field by address, since a struct holding QString cannot itself be a template
    // argument. It must stay above the currency field, whose declaration names it.
    static CurrencyDataStruct defaultCurrency() {
        CurrencyDataStruct currency;
        currency.code = QStringLiteral("USD");
        currency.symbol = QStringLiteral("$");
        return currency;
    }

    Field<qint64, "id"> id;
    Field<QString, "name"> name;
    Field<CurrencyDataStruct, "currency", &defaultCurrency> currency;
    Field<QString, "type", FixedText{"cash"}> type;
    Field<double, "creditLimit"> creditLimit;
    Field<qint64, "dueDate"> dueDate;  // payment due day of a credit-card wallet

    static auto fieldsOf(auto& self) {
        return std::tie(self.id, self.name, self.currency, self.type, self.creditLimit, self.dueDate);
    }
};
