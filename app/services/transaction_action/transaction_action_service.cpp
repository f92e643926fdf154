/*
 * Carries out a parsed reply against the input and chat history repositories, one awaited step
 * after another. An add checks the category, resolves the subcategory and saves the row, and only
 * then links the chat and opens the category sheet; an exception in those last two steps is logged
 * and the saved row stays. An edit or delete first confirms that the named entry is the wallet's
 * and was logged by its chat, and writes only after that. Coroutines that need the context take it
 * by value, so each works on its own copy across suspensions.
 */
#include "services/transaction_action/transaction_action_service.h"

#include <QDate>
#include <QDateTime>
#include <cmath>

#include "backend/supabase/database/row_date_text.h"
#include "kivo/util/log.h"
#include "platform/analytics/dovra_analytics.h"
#include "repositories/category_repository.h"
#include "repositories/chat_history_repository.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/subcategory_repository.h"

namespace {

const QString kTag = QStringLiteral("[TransactionAction]");

// Writes none as an explicit JSON null, so the column is named in the values; a left-out key would
// say nothing about it.
QJsonValue orNull(const std::optional<qint64>& v) { return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null); }

}  // namespace

// Goes by the repository's list of titles whatever the context's language flag says; adds and
// edits ask ctx.asksForCategory instead.
bool TransactionActionService::isUncategorised(const QString& categoryTitle) {
    return CategoryRepository::isUncategorisedTitle(categoryTitle);
}

// The text must match the pattern and be a real day: "2024-02-30" has the right shape but gives an
// invalid QDate, so it throws, as does an empty text.
QJsonValue TransactionActionService::parsedDate(const QString& text) {
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid()) throw std::invalid_argument(("Invalid date format: \"" + text + "\"").toStdString());
    return rowDayText(date);
}

QCoro::Task<QList<TransactionAddResult>> TransactionActionService::handleAddTransactions(TransactionActionContext ctx) {
    QList<TransactionAddResult> results;
    const QList<TransactionDataApiResponseStruct> transactions = ctx.transactions();
    for (int i = 0; i < transactions.size(); ++i) {
        // Awaited outside the try blocks, so a save error reaches the caller and ends the loop.
        // The steps below work on a row that is already stored, which is why their errors are only
        // logged.
        TransactionAddResult result = co_await addTransaction(ctx, i, transactions[i]);
        try {
            result.chatRow = co_await updateChatHistory(ctx, result.row, i);
            // Reached only when the link step did not throw. chatRow cannot tell this, since it is
            // none for index 0 even on success.
            result.chatLinked = true;
        } catch (const std::exception& e) {
            logLine(kTag, QStringLiteral("chat history link failed after save: ") + QString::fromUtf8(e.what()));
        }
        if (result.isUncategorised) {
            try {
                // The loop waits here, so the next transaction is not saved until the sheet is
                // done. If it throws, chosenCategory stays none and the loop goes on.
                result.chosenCategory = co_await showUncategorisedDialog(result.row, result.categoryType);
            } catch (const std::exception& e) {
                logLine(kTag, QStringLiteral("uncategorised dialog failed: ") + QString::fromUtf8(e.what()));
            }
        }
        results.append(std::move(result));
    }
    co_return results;
}

QCoro::Task<TransactionAddResult> TransactionActionService::addTransaction(TransactionActionContext ctx, int index,
                                                                           TransactionDataApiResponseStruct t) {
    const qint64 walletId = ctx.walletId;
    const qint64 categoryId = t.categoryId();
    // An id of another wallet's category is no better than none: the row would show
    // under a category this wallet does not have.
    if (categoryId < 1 || !ctx.hasCategory(categoryId)) {
        // Thrown before the insert, so a refused transaction leaves no row of its own.
        throw std::logic_error(QStringLiteral("Parser returned invalid category_id %1 for wallet %2 (%3)")
                                   .arg(categoryId)
                                   .arg(walletId)
                                   .arg(t.type())
                                   .toStdString());
    }
    // An Uncategorised title does not stop the save: the row is stored under the given category
    // id, and the flag makes handleAddTransactions open the sheet afterwards.
    const bool uncategorised = ctx.asksForCategory(t.categoryTitle());
    // A subcategory that does not belong to the category becomes none; unlike a wrong category it
    // does not fail the add.
    const std::optional<qint64> subcategory = co_await validatedSubcategoryId(t.subcategoryId(), categoryId);

    // The user's message goes on the first row only. If one message gives three transactions,
    // indexes 1 and 2 store a null message_in, while all three share the reply's message_out.
    const QJsonObject row = transactionRowValues(
        t, ctx.message().value_or(QString()), index == 0 ? QJsonValue(ctx.messageIn) : QJsonValue(QJsonValue::Null),
        categoryId, walletId, ctx.source == TransactionAction::InputSource::voice, ctx.imageUrl, subcategory);

    TransactionAddResult result;
    result.row = co_await RepositoryRegistry::instance().input().insertConfirmed(row);
    // Comes after the insert, so an insert that throws is not reported as an added row.
    DovraAnalytics::transactionRowAdded(QStringLiteral("chat"), row, TransactionAction::inputSourceName(ctx.source),
                                        uncategorised, ctx.messageIn);
    result.isUncategorised = uncategorised;
    result.categoryType = t.type();
    co_return result;
}

QJsonObject TransactionActionService::transactionRowValues(const TransactionDataApiResponseStruct& t,
                                                           const QString& messageOut, const QJsonValue& messageIn,
                                                           qint64 categoryId, qint64 walletId, bool isAudio,
                                                           const std::optional<QString>& imageUrl,
                                                           std::optional<qint64> subcategoryId) {
    QJsonObject row;
    row.insert(QStringLiteral("item"), t.item());
    // The parser's sign is dropped: -12.5 is stored as 12.5.
    row.insert(QStringLiteral("amount"), std::abs(t.amount()));
    // A bad date throws while the values are still being built, so addTransaction has not inserted
    // anything yet.
    row.insert(QStringLiteral("date"), parsedDate(t.date()));
    row.insert(QStringLiteral("type"), t.type());
    row.insert(QStringLiteral("message_out"), messageOut);
    row.insert(QStringLiteral("message_in"), messageIn);
    row.insert(QStringLiteral("category_id"), categoryId);
    row.insert(QStringLiteral("wallet_id"), walletId);
    row.insert(QStringLiteral("is_audio"), isAudio);
    // An empty image or note is left out of the row, whereas subcategory_id is always present and
    // null when there is none.
    if (imageUrl && !imageUrl->isEmpty()) row.insert(QStringLiteral("image_url"), *imageUrl);
    row.insert(QStringLiteral("subcategory_id"), orNull(subcategoryId));
    if (!t.note().isEmpty()) row.insert(QStringLiteral("note"), t.note());
    const QJsonObject foreign = originalCurrencyFields(t);
    for (auto it = foreign.begin(); it != foreign.end(); ++it) row.insert(it.key(), it.value());
    return row;
}

QCoro::Task<std::optional<ChatHistoryRow>> TransactionActionService::updateChatHistory(TransactionActionContext ctx,
                                                                                       std::optional<InputRow> row,
                                                                                       int index, bool isEdited) {
    ChatHistoryRepository& chat = RepositoryRegistry::instance().chatHistory();
    // None when an edit updated no row; the chat row then gets a null transaction_id.
    const std::optional<qint64> transactionId = row ? std::optional<qint64>(row->id()) : std::nullopt;
    if (index > 0) {
        QJsonObject values;
        values.insert(QStringLiteral("wallet_id"), ctx.walletId);
        values.insert(QStringLiteral("role"), QStringLiteral("assistant"));
        // The reply's text is written on the exchange's own row at index 0, so the further rows
        // carry only the link to their transaction.
        values.insert(QStringLiteral("message"), QJsonValue::Null);
        values.insert(QStringLiteral("is_transaction"), true);
        values.insert(QStringLiteral("transaction_id"), orNull(transactionId));
        values.insert(QStringLiteral("excluded_from_ai_context"), true);
        co_return co_await chat.insert(values);
    }
    // Having no assistant row is not an error: nothing is written, and the caller sees the same
    // none as after an update.
    if (!ctx.assistantRowId) co_return std::nullopt;
    QJsonObject values;
    values.insert(QStringLiteral("message"), ctx.message().value_or(QString()));
    values.insert(QStringLiteral("is_transaction"), !isEdited);
    if (isEdited) values.insert(QStringLiteral("is_edited"), true);
    values.insert(QStringLiteral("transaction_id"), orNull(transactionId));
    // Keeps the message text out of later parser history. listOfSupabaseChatToJSON can still build
    // a marker from the flags and transaction_id, so the parser learns of the entry without
    // rereading the reply.
    values.insert(QStringLiteral("excluded_from_ai_context"), true);
    co_await chat.update(ctx.assistantRowId, values);
    co_return std::nullopt;
}

QCoro::Task<InputRow> TransactionActionService::loggedEntryOfWallet(qint64 id, qint64 walletId) {
    // The parser's id is outside input: only a transaction of this wallet that its own
    // chat logged may be changed, never another wallet's or user's row.
    const std::optional<InputRow> stored = co_await RepositoryRegistry::instance().input().queryByServerId(id);
    const bool ofWallet = stored && stored->data().value(QStringLiteral("wallet_id")).toInteger() == walletId;
    // A missing row, a row of another wallet and an entry the chat did not log all end in the same
    // error. The chat is asked only once the wallet matches.
    if (!ofWallet || !(co_await RepositoryRegistry::instance().chatHistory().walletChatLogged(walletId, id)))
        throw EntryNotFoundError(QStringLiteral("transaction %1 is not an entry of wallet %2").arg(id).arg(walletId).toStdString());
    co_return *stored;
}

QCoro::Task<std::optional<InputRow>> TransactionActionService::handleEditTransaction(TransactionActionContext ctx) {
    const QList<TransactionDataApiResponseStruct> transactions = ctx.transactions();
    if (transactions.isEmpty() || !ctx.editTransactionId()) co_return std::nullopt;
    // An edit changes one row, so further transactions in the reply are ignored.
    const TransactionDataApiResponseStruct t = transactions.first();
    const qint64 editId = *ctx.editTransactionId();
    const qint64 walletId = ctx.walletId;
    const InputRow stored = co_await loggedEntryOfWallet(editId, walletId);
    const qint64 categoryId = t.categoryId();
    if (!ctx.hasCategory(categoryId)) {
        throw std::logic_error(QStringLiteral("Parser returned invalid category_id %1 for wallet %2 (%3)")
                                   .arg(categoryId)
                                   .arg(walletId)
                                   .arg(t.type())
                                   .toStdString());
    }
    std::optional<qint64> subcategory = co_await validatedSubcategoryId(t.subcategoryId(), categoryId);
    // Without a usable subcategory in the reply the stored one is tried against the new category.
    // With 40 stored under category 12, an edit that stays in 12 keeps 40, while a move to 15
    // writes null, because 40 is not among the subcategories of 15.
    if (!subcategory) {
        const QJsonValue storedSub = stored.data().value(QStringLiteral("subcategory_id"));
        if (storedSub.isDouble()) subcategory = co_await validatedSubcategoryId(storedSub.toInteger(), categoryId);
    }

    // The stored user_id and wallet_id stay: in a shared wallet the entry may be
    // another member's, and an edit does not move it.
    QJsonObject changes;
    changes.insert(QStringLiteral("item"), t.item());
    changes.insert(QStringLiteral("amount"), std::abs(t.amount()));
    changes.insert(QStringLiteral("date"), parsedDate(t.date()));
    changes.insert(QStringLiteral("type"), t.type());
    changes.insert(QStringLiteral("message_out"), ctx.message().value_or(QString()));
    changes.insert(QStringLiteral("message_in"), ctx.messageIn);
    changes.insert(QStringLiteral("category_id"), categoryId);
    changes.insert(QStringLiteral("is_audio"), ctx.source == TransactionAction::InputSource::voice);
    changes.insert(QStringLiteral("subcategory_id"), orNull(subcategory));
    // Written even when empty, unlike on an add, so an edit can clear the stored note.
    changes.insert(QStringLiteral("note"), t.note());
    // Needs the row as it was read before the update, because the old amount decides whether the
    // old foreign values still hold.
    const QJsonObject foreign = originalCurrencyFieldsForEdit(t, stored);
    for (auto it = foreign.begin(); it != foreign.end(); ++it) changes.insert(it.key(), it.value());

    const QList<InputRow> updated =
        co_await RepositoryRegistry::instance().input().updateConfirmedByServerId(editId, changes);
    const std::optional<InputRow> row = updated.isEmpty() ? std::nullopt : std::optional<InputRow>(updated.first());
    // An exception here reaches the caller with the entry already changed, whereas
    // handleAddTransactions logs a failed link and goes on.
    co_await updateChatHistory(ctx, row, 0, true);
    // If no row was updated, row is none and showUncategorisedDialog returns without opening a
    // sheet.
    if (ctx.asksForCategory(t.categoryTitle())) co_await showUncategorisedDialog(row, t.type());
    co_return row;
}

QCoro::Task<void> TransactionActionService::handleDeleteTransaction(TransactionActionContext ctx) {
    const std::optional<qint64> id = ctx.editTransactionId();
    // A missing id or 0 names no entry: the answer is still written to the chat, but nothing is
    // deleted.
    const bool namesEntry = id && *id > 0;
    // Checked before anything is written, so a refused delete leaves the chat as it was.
    if (namesEntry) co_await loggedEntryOfWallet(*id, ctx.walletId);
    // The chat row is written before the delete, so if this update throws the entry is still
    // there. Only the message changes; the row's flags and transaction_id are not part of the
    // update.
    if (ctx.assistantRowId) {
        QJsonObject values;
        values.insert(QStringLiteral("message"), ctx.message().value_or(QString()));
        co_await RepositoryRegistry::instance().chatHistory().update(ctx.assistantRowId, values);
    }
    if (namesEntry) co_await RepositoryRegistry::instance().input().deleteConfirmedByServerId(*id);
}

QCoro::Task<std::optional<CategoryDataStruct>> TransactionActionService::showUncategorisedDialog(std::optional<InputRow> row,
                                                                                                 QString type) {
    // The sheet is optional: a service built without one, as the constructor's default allows,
    // gives none here, the same as a dismissed sheet.
    if (!row || !context) co_return std::nullopt;
    co_return co_await context(*row, type);
}

QCoro::Task<std::optional<qint64>> TransactionActionService::validatedSubcategoryId(std::optional<qint64> subcategoryId,
                                                                                    std::optional<qint64> categoryId) {
    // 0 counts as none, just like an empty optional, and both return without a query.
    if (!subcategoryId || !categoryId || *subcategoryId == 0 || *categoryId == 0) co_return std::nullopt;
    const QList<SubcategoryRow> subs = co_await RepositoryRegistry::instance().subcategory().queryForCategory(*categoryId);
    for (const SubcategoryRow& s : subs)
        if (s.id() == *subcategoryId) co_return subcategoryId;
    co_return std::nullopt;
}

QJsonObject TransactionActionService::originalCurrencyFields(const TransactionDataApiResponseStruct& t) {
    const std::optional<QString> currency = t.originalCurrency();
    const std::optional<double> amount = t.originalAmount();
    QJsonObject fields;
    // Amount and currency are only given together, so a row never gets one without the other from
    // here; the exchange rate is added on top when the reply has it.
    if (!currency || currency->isEmpty() || !amount) return fields;
    fields.insert(QStringLiteral("original_amount"), *amount);
    fields.insert(QStringLiteral("original_currency"), currency->toUpper());
    if (const std::optional<double> rate = t.exchangeRate()) fields.insert(QStringLiteral("exchange_rate"), *rate);
    return fields;
}

QJsonObject TransactionActionService::originalCurrencyFieldsForEdit(const TransactionDataApiResponseStruct& t,
                                                                    const std::optional<InputRow>& stored) {
    QJsonObject fields = originalCurrencyFields(t);
    // Foreign values in the reply win over the stored ones, and without a stored row there is
    // nothing to clear.
    if (!fields.isEmpty() || !stored) return fields;
    const QJsonObject& d = stored->data();
    const QJsonValue storedCurrency = d.value(QStringLiteral("original_currency"));
    const bool hadForeign = storedCurrency.isString() && !storedCurrency.toString().isEmpty();
    // The stored original belongs to the old amount, so it is cleared once that amount really
    // changes. From 25.00 to 30.00 differs by 5 and sets all three fields to null; 25.00 to 25.004
    // stays under 0.005 and gives no fields, which leaves the three columns out of the edit.
    if (hadForeign && std::abs(d.value(QStringLiteral("amount")).toDouble() - std::abs(t.amount())) >= 0.005) {
        fields.insert(QStringLiteral("original_amount"), QJsonValue::Null);
        fields.insert(QStringLiteral("original_currency"), QJsonValue::Null);
        fields.insert(QStringLiteral("exchange_rate"), QJsonValue::Null);
    }
    return fields;
}
