#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <tuple>

#include "backend/schema/util/base_struct.h"

// A wallet entry of the pickers and the wallet order list.
struct WalletDataStruct : BaseStruct<WalletDataStruct, "WalletDataStruct"> {
    Field<qint64, "id"> id;
    Field<QString, "name"> name;
    Field<QString, "currency"> currency;      // currency code
    Field<QString, "combinedData"> combinedData;  // name + "(id:" + id + ")"
    Field<qint64, "sequence"> sequence;       // place in the wallet order, 0 first

    static auto fieldsOf(auto& self) {
        return std::tie(self.id, self.name, self.currency, self.combinedData, self.sequence);
    }
};
