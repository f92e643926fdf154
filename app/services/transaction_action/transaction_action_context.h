#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

#include "backend/schema/structs/category_data_struct.h"
#include "backend/schema/structs/transaction_data_multiple_api_response_struct.h"
#include "backend/supabase/database/tables/chat_history.h"
#include "backend/supabase/database/tables/input.h"
#include "services/transaction_action/chat_input_source.h"

// One parser reply as the transaction action reads it: where the message came from, the
// parsed reply, the user's message, the exchange's assistant row and a receipt photo,
// and the wallet it is carried out in with that wallet's categories, as the sender saw
// them.
struct TransactionActionContext {
    TransactionAction::InputSource source = TransactionAction::InputSource::text;
    std::optional<TransactionDataMultipleApiResponseStruct> reply;
    QString messageIn;
    std::optional<qint64> assistantRowId;
    std::optional<QString> imageUrl;
    qint64 walletId = 0;
    QList<CategoryDataStruct> categories;
    // Which category titles ask the user for a category: any of the Uncategorised
    // titles in the app's languages (the chat), or only "Uncategorised" and the shown
    // language's (the onboarding chat, where "Sin clasificar" asks in Spanish alone).
    bool uncategorisedInShownLanguageOnly = false;

    // Empty without a reply.
    QList<TransactionDataApiResponseStruct> transactions() const;
    // None without a reply; the empty text (0) when the reply lacks it.
    std::optional<QString> intent() const;
    std::optional<QString> message() const;
    std::optional<qint64> editTransactionId() const;
    // The category is one of the wallet's.
    bool hasCategory(qint64 categoryId) const;
    // The parsed category title asks the user for a category (see above).
    bool asksForCategory(const QString& categoryTitle) const;
};

// One added transaction: the saved row, whether the parser could only say Uncategorised,
// the parsed type, whether its chat row now points at it, the new assistant row of a
// second or later transaction, and the category picked afterwards in the sheet.
struct TransactionAddResult {
    InputRow row;
    bool isUncategorised = false;
    QString categoryType;
    bool chatLinked = false;
    std::optional<ChatHistoryRow> chatRow;
    std::optional<CategoryDataStruct> chosenCategory;
};
