#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>
#include <stdexcept>

#include "services/transaction_action/transaction_action_context.h"

// The edit or delete of a reply names no transaction that this wallet's chat logged;
// nothing was changed.
class EntryNotFoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Turns one parsed reply into rows of the input table and links them to the chat: adds
// the reply's transactions, edits or deletes the one it names, writes the chat rows of
// the transaction cards and asks for a category when the parser could only say
// Uncategorised. One service per reply; it keeps nothing afterwards.
class TransactionActionService {
public:
    // Shows the Uncategorised sheet for a saved row and its type on the page, and gives
    // the category picked there (none when dismissed). The page hands in its own.
    using UncategorisedSheet =
        std::function<QCoro::Task<std::optional<CategoryDataStruct>>(InputRow row, QString type)>;

    explicit TransactionActionService(UncategorisedSheet context = {}) : context(std::move(context)) {}

    static TransactionActionContext createContext(std::optional<qint64> assistantRowId, std::optional<QString> imageUrl,
                                                  const QJsonValue& responseBody, QString message,
                                                  TransactionAction::InputSource source);

    // In the reply's order. A failed add raises at once; the ones before it stay saved.
    QCoro::Task<QList<TransactionAddResult>> handleAddTransactions(TransactionActionContext ctx);
    QCoro::Task<TransactionAddResult> addTransaction(TransactionActionContext ctx, int index,
                                                     TransactionDataApiResponseStruct transaction);
    // The updated row; none when the reply names nothing to edit. Raises
    // EntryNotFoundError for a transaction this wallet's chat did not log.
    QCoro::Task<std::optional<InputRow>> handleEditTransaction(TransactionActionContext ctx);
    QCoro::Task<void> handleDeleteTransaction(TransactionActionContext ctx);
    // The new assistant row for an index above 0; for 0 the exchange's own row is
    // pointed at the transaction.
    QCoro::Task<std::optional<ChatHistoryRow>> updateChatHistory(TransactionActionContext ctx,
                                                                 std::optional<InputRow> row, int index,
                                                                 bool isEdited = false);
    QCoro::Task<std::optional<CategoryDataStruct>> showUncategorisedDialog(std::optional<InputRow> row, QString type);

    static bool isUncategorised(const QString& categoryTitle);
    // Holds no cache: completes at once.
    static void clearCaches() {}

    static QCoro::Task<std::optional<qint64>> validatedSubcategoryId(std::optional<qint64> subcategoryId,
                                                                     std::optional<qint64> categoryId);
    static QJsonObject originalCurrencyFields(const TransactionDataApiResponseStruct& transaction);
    static QJsonObject originalCurrencyFieldsForEdit(const TransactionDataApiResponseStruct& transaction,
                                                     const std::optional<InputRow>& stored);
    // "yyyy-MM-dd" as the backend stores a local midnight; raises on any other text.
    static QJsonValue parsedDate(const QString& text);

    UncategorisedSheet context;

private:
    // The stored row the reply names, when it is this wallet's and its chat logged it.
    static QCoro::Task<InputRow> loggedEntryOfWallet(qint64 id, qint64 walletId);
    static bool isWalletCategory(qint64 categoryId);
};
