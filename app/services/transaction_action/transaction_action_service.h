#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <stdexcept>

#include "services/transaction_action/materialize_journal.h"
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

    // Writes a reply parsed away from the chat page (a queued message, a quick add): the
    // user's message, then for an addition each transaction with its card, else the one
    // answer. Nothing but additions is carried out. A transaction without category goes
    // to the wallet's Uncategorised category of its type; without one nothing is written
    // and the call fails. With a journal every write is noted (through save) as it lands,
    // and what an earlier attempt noted or left behind is not written again.
    static QCoro::Task<void> materializePending(TransactionDataMultipleApiResponseStruct reply,
                                                std::optional<QString> messageText, qint64 walletId,
                                                std::optional<QString> imageUrl = std::nullopt, bool isAudio = false,
                                                std::shared_ptr<MaterializeJournal> journal = nullptr,
                                                SaveJournal save = {});
    // The wallet's Uncategorised category of the type, else of any type; none when it has
    // none or the read fails.
    static QCoro::Task<std::optional<qint64>> _uncategorisedCategoryId(qint64 walletId, QString type);

    UncategorisedSheet context;

private:
    // The input row of a parsed transaction.
    static QJsonObject transactionRowValues(const TransactionDataApiResponseStruct& t, const QString& messageOut,
                                            const QJsonValue& messageIn, qint64 categoryId, qint64 walletId,
                                            bool isAudio, const std::optional<QString>& imageUrl,
                                            std::optional<qint64> subcategoryId);
    // The stored row the reply names, when it is this wallet's and its chat logged it.
    static QCoro::Task<InputRow> loggedEntryOfWallet(qint64 id, qint64 walletId);
};
