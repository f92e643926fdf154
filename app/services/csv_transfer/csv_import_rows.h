#pragma once

#include <QJsonObject>
#include <QString>

#include "backend/schema/structs/transaction_data_struct.h"

// The input row an imported transaction is written as, in the wallet: its amount
// without sign, its day as local midnight for both date and created_at (the day it
// happened, not the day of the import), the matched category and its type, the two
// message texts, and subcategory, note and picture only when the file gave them. The
// repository adds the owner and the client id.
QJsonObject importedInputRow(const TransactionDataStruct& transaction, qint64 walletId, const QString& messageIn,
                             const QString& messageOut);
