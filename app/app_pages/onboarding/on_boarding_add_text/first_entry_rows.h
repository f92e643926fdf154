#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

#include "backend/schema/structs/category_data_struct.h"
#include "backend/schema/structs/transaction_data_multiple_api_response_struct.h"
#include "kivo/internationalization/ff_localizations.h"

// The input rows a parsed first entry becomes: one plain row per transaction, in reply
// order, marked as the flow's demonstration.
namespace FirstEntryRows {

struct Row {
    QJsonObject values;
    QString type;
    // Filed as Uncategorised: the user is asked for a category once it is saved.
    bool uncategorised = false;
};

// The wallet's categories the send was made with (the parser picks ids among them).
struct WalletCategories {
    QList<CategoryDataStruct> expense;
    QList<CategoryDataStruct> income;
};

struct Sender {
    QString typedText;
    qint64 walletId = 0;
    QString userId;
};

// The rows, or none when a transaction's date is not "yyyy-MM-dd" (then nothing is
// written). The amount is stored without its sign, the date as local midnight, the
// typed text on the first row only. A category id that is not one of the wallet's of
// the type becomes the wallet's Uncategorised category of that type.
std::optional<QList<Row>> fromReply(const TransactionDataMultipleApiResponseStruct& reply, const Sender& sender,
                                    const WalletCategories& categories,
                                    const FFLocalizations& l = FFLocalizations::of());

}  // namespace FirstEntryRows
