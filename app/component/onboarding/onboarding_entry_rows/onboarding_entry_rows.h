#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/schema/structs/category_data_struct.h"
#include "backend/schema/structs/transaction_data_multiple_api_response_struct.h"
#include "kivo/internationalization/ff_localizations.h"

// The input rows a parsed onboarding entry becomes (a typed first entry or a receipt
// photo): one plain row per transaction, in reply order, and their writing.
namespace OnboardingEntryRows {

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
    qint64 walletId = 0;
    QString userId;
    // The typed text, kept on the first row; none for a photo.
    std::optional<QString> typedText;
    // The uploaded receipt's address, on every row; empty for a typed entry.
    QString imageUrl;
    // Marked as the flow's demonstration, which its later steps remove again.
    bool demonstration = false;

    // The signed-in user in the current wallet.
    static Sender current();
};

// The rows, or none when a transaction's date is not "yyyy-MM-dd" (then nothing is
// written). The amount is stored without its sign, the date as local midnight. A
// category id that is not one of the wallet's of the type becomes the wallet's
// Uncategorised category of that type.
std::optional<QList<Row>> fromReply(const TransactionDataMultipleApiResponseStruct& reply, const Sender& sender,
                                    const WalletCategories& categories,
                                    const FFLocalizations& l = FFLocalizations::of());

// Saves the rows in order, asking for a category after each Uncategorised one; the
// backend ids in that order. A send is saved whole or not at all: when a write fails,
// the rows saved before it are removed again and none is given.
QCoro::Task<std::optional<QList<qint64>>> write(QList<Row> rows, QString logTag);

// The reply's rows built and written as above; none when they cannot be built or written.
QCoro::Task<std::optional<QList<qint64>>> save(TransactionDataMultipleApiResponseStruct reply, Sender sender,
                                               WalletCategories categories, QString logTag);

}  // namespace OnboardingEntryRows
