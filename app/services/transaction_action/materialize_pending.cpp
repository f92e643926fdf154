// Writing a reply that was parsed away from the chat page: a queued message replayed
// later, or a quick add from the home-screen widget.
#include <QHash>
#include <QUuid>

#include "kivo/util/log.h"
#include "platform/analytics/dovra_analytics.h"
#include "platform/backend_client/backend_error.h"
#include "repositories/category_repository.h"
#include "repositories/chat_history_repository.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"
#include "services/transaction_action/transaction_action_service.h"

namespace {

const QString kTag = QStringLiteral("[TransactionAction]");
const QString kSource = QStringLiteral("offline_queue");

// The category named by the row does not exist any more.
bool isMissingCategory(const std::exception& e) {
    // Goes by the error's text: the constraint's name, or 23503, PostgreSQL's code for a foreign
    // key violation.
    const QString text = QString::fromUtf8(e.what());
    return text.contains(QLatin1String("input_category_id_fkey")) || text.contains(QLatin1String("23503"));
}

// Takes the message as a JSON value so that a card without text can store an explicit null.
QJsonObject chatValues(qint64 walletId, const QString& role, const QJsonValue& message) {
    QJsonObject values;
    values.insert(QStringLiteral("wallet_id"), walletId);
    values.insert(QStringLiteral("role"), role);
    values.insert(QStringLiteral("message"), message);
    return values;
}

// Saving is optional: with an empty function the progress lives only in the journal object.
void note(const SaveJournal& save, const MaterializeJournal& journal) {
    if (save) save(journal);
}

// A unique-key refusal: the row was stored by an earlier attempt whose reply was lost.
bool isRepeat(const std::exception& e) {
    // An exception of another type carries no code and so is not taken for a repeat; 23505 is
    // PostgreSQL's code for a unique violation.
    const auto* backend = dynamic_cast<const BackendError*>(&e);
    return backend && backend->code() == QLatin1String("23505");
}

// The transaction an earlier attempt stored under the uuid, if any.
QCoro::Task<std::optional<InputRow>> storedInput(QString uuid) {
    // The uuid is captured by value, so the query function does not depend on this coroutine's
    // parameter.
    InputRepository::ApplyQuery byUuid = [uuid](PostgrestQuery q) { return q.eq(QStringLiteral("client_uuid"), uuid); };
    const QList<InputRow> found = co_await RepositoryRegistry::instance().input().queryRows(std::move(byUuid));
    co_return found.isEmpty() ? std::nullopt : std::optional<InputRow>(found.first());
}

// The id of a chat row stored once under its key, whatever earlier attempts did.
QCoro::Task<qint64> storeOnce(QJsonObject values, QString key, QString what) {
    // The key must be the one the journal derives for this row, since it is what lets a second
    // attempt find the row instead of adding another.
    values.insert(QStringLiteral("client_key"), key);
    const ChatHistoryRepository::KeyedInsert stored = co_await RepositoryRegistry::instance().chatHistory().insertOnce(values);
    logLine(kTag, QStringLiteral("%1 %2 row %3")
                      .arg(stored.repeated ? QStringLiteral("found") : QStringLiteral("stored"), what)
                      .arg(stored.row.id()));
    co_return stored.row.id();
}

}  // namespace

// Prefers an Uncategorised category of the wanted type and otherwise takes the first one of
// another type. With Uncategorised rows 4 (income) and 9 (expense), "expense" gives 9 and an
// unmatched type gives 4. A failed lookup is logged and returned as none, so callers can't tell it
// from a wallet that has no such category.
QCoro::Task<std::optional<qint64>> TransactionActionService::_uncategorisedCategoryId(qint64 walletId, QString type) {
    try {
        CategoryRepository::ApplyQuery ofWallet = [walletId](PostgrestQuery q) {
            return q.eq(QStringLiteral("wallet_id"), walletId);
        };
        const QList<CategoryRow> rows = co_await RepositoryRegistry::instance().category().queryRows(std::move(ofWallet));
        std::optional<qint64> anyType;
        for (const CategoryRow& row : rows) {
            if (!isUncategorised(row.title().value_or(QString()))) continue;
            if (row.data().value(QStringLiteral("type")).toString() == type) co_return row.id();
            if (!anyType) anyType = row.id();
        }
        co_return anyType;
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("Uncategorised lookup failed: ") + QString::fromUtf8(e.what()));
    }
    co_return std::nullopt;
}

// Works in resumable steps: find the fallback categories, store the user row, then store either
// one answer or a transaction and a card per entry. Each step is skipped when the journal already
// holds its id, and each new id is noted right after its row is stored. An exception ends the
// attempt but leaves the ids so far in the shared journal, so calling again with the same journal
// and reply continues from there.
QCoro::Task<void> TransactionActionService::materializePending(TransactionDataMultipleApiResponseStruct reply,
                                                               std::optional<QString> messageText, qint64 walletId,
                                                               std::optional<QString> imageUrl, bool isAudio,
                                                               std::shared_ptr<MaterializeJournal> journal,
                                                               SaveJournal save) {
    // A journal made here is lost to the caller unless save stores it, so a caller that wants to
    // retry should pass its own.
    if (!journal) journal = std::make_shared<MaterializeJournal>();
    // A journal without a seed gets one, so even this attempt's requests, if sent twice,
    // store once.
    if (journal->seed.isEmpty()) journal->seed = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString replyMessage = reply.message();
    const QList<TransactionDataApiResponseStruct> transactions = reply.transactions();
    const bool adds = reply.intent() == u"add_transaction";

    // Every fallback is known before anything is written.
    QHash<QString, qint64> fallback;
    if (adds) {
        for (const TransactionDataApiResponseStruct& t : transactions) {
            // A category id below 1 counts as none. Each type is looked up once, so three
            // uncategorised entries of one type cost one query.
            if (t.categoryId() >= 1 || fallback.contains(t.type())) continue;
            const std::optional<qint64> id = co_await _uncategorisedCategoryId(walletId, t.type());
            if (!id) {
                throw std::runtime_error(QStringLiteral("No Uncategorised category for wallet %1 (%2)")
                                             .arg(walletId)
                                             .arg(t.type())
                                             .toStdString());
            }
            fallback.insert(t.type(), *id);
        }
    }

    InputRepository& input = RepositoryRegistry::instance().input();
    // A missing or empty message writes no user row, and the rest goes on without it.
    if (messageText && !messageText->isEmpty() && !journal->userRowId) {
        journal->userRowId = co_await storeOnce(chatValues(walletId, QStringLiteral("user"), *messageText),
                                                journal->userRowKey(), QStringLiteral("user"));
        // If saving throws, the row is already stored; a retry with the same seed meets its key
        // and gets the same id back.
        note(save, *journal);
    }

    // Any other intent ends here as a plain answer, so an edit or delete reply changes no
    // transaction on this path. An add reply without transactions is treated the same way.
    if (!adds || transactions.isEmpty()) {
        if (!journal->answerRowId) {
            journal->answerRowId = co_await storeOnce(chatValues(walletId, QStringLiteral("assistant"), replyMessage),
                                                      journal->answerRowKey(), QStringLiteral("answer"));
            note(save, *journal);
        }
        clearCaches();
        co_return;
    }

    // Audio wins over an image when both are given, and an empty image address counts as no image.
    const QString analyticsMode = isAudio ? QStringLiteral("voice")
                                  : imageUrl && !imageUrl->isEmpty() ? QStringLiteral("image")
                                                                     : QStringLiteral("text");
    while (journal->inputIds.size() < transactions.size()) journal->inputIds.append(std::nullopt);
    while (journal->cardIds.size() < transactions.size()) journal->cardIds.append(std::nullopt);
    // Transaction and card are checked separately for each index. With inputIds [12, none] and
    // cardIds [none, none], the first round stores only the card for 12 and the second stores both
    // rows.
    for (int i = 0; i < transactions.size(); ++i) {
        const TransactionDataApiResponseStruct& t = transactions[i];
        if (!journal->inputIds[i]) {
            // The index is the transaction's place in the reply, so a retry must pass the same
            // transactions in the same order to match the same uuids.
            const QString uuid = journal->clientUuid(i);
            std::optional<InputRow> stored;
            // The fallback has an entry for each type that reaches it, because the first loop used
            // the same test on the id and threw when it found none.
            qint64 categoryId = t.categoryId() >= 1 ? t.categoryId() : fallback.value(t.type());
            std::optional<qint64> subcategory = co_await validatedSubcategoryId(t.subcategoryId(), categoryId);
            // Only the first transaction carries the user's message; the others get null, so one
            // message is not repeated on each row.
            const QJsonValue messageIn = i == 0 && messageText ? QJsonValue(*messageText) : QJsonValue(QJsonValue::Null);
            QJsonObject row =
                transactionRowValues(t, replyMessage, messageIn, categoryId, walletId, isAudio, imageUrl, subcategory);
            row.insert(QStringLiteral("client_uuid"), uuid);
            // The failure is kept and dealt with after the handler, because the lookups that
            // follow need co_await, which C++ does not allow inside a catch block.
            std::exception_ptr firstFailure;
            bool categoryGone = false;
            bool repeat = false;
            try {
                stored = co_await input.insertConfirmed(row);
                // Reported only after a confirmed insert, so a row found again from an earlier
                // attempt sends no event.
                DovraAnalytics::transactionRowAdded(kSource, row, analyticsMode, std::nullopt, messageText);
            } catch (const std::exception& e) {
                firstFailure = std::current_exception();
                categoryGone = isMissingCategory(e);
                repeat = isRepeat(e);
            }
            if (repeat) stored = co_await storedInput(uuid);
            // Two failures may go on: a missing category, which gets a second insert below, and a
            // repeat whose row was found. Everything else is rethrown, including a repeat whose
            // row can't be read back.
            if (firstFailure && !categoryGone && !stored) std::rethrow_exception(firstFailure);
            const bool found = repeat && stored;
            if (firstFailure && categoryGone) {
                // Asked afresh because the fallback map covers only types of transactions that
                // came without a category, and this one may have named its own. With no
                // Uncategorised category to use, the first failure is what the caller sees.
                const std::optional<qint64> uncategorised = co_await _uncategorisedCategoryId(walletId, t.type());
                if (!uncategorised) std::rethrow_exception(firstFailure);
                categoryId = *uncategorised;
                // The subcategory was checked against the category that is gone, so it is checked
                // again for the new one and written as null when it does not hold.
                subcategory = co_await validatedSubcategoryId(t.subcategoryId(), categoryId);
                row.insert(QStringLiteral("category_id"), categoryId);
                row.insert(QStringLiteral("subcategory_id"),
                           subcategory ? QJsonValue(*subcategory) : QJsonValue(QJsonValue::Null));
                // The row keeps its client_uuid, so both inserts stand for the same transaction. A
                // failure here is not caught: it ends the attempt with no id noted at this index,
                // and the next attempt tries the index again.
                stored = co_await input.insertConfirmed(row);
                DovraAnalytics::transactionRowAdded(kSource, row, analyticsMode, true, messageText);
            }
            // A row is present on each path that gets here: inserted, found again, or inserted
            // under the fallback category.
            logLine(kTag, QStringLiteral("%1 input row %2").arg(found ? QStringLiteral("found") : QStringLiteral("stored")).arg(stored->id()));
            // Noted before the card is written, so a card that fails does not make the next
            // attempt insert the transaction again.
            journal->inputIds[i] = stored->id();
            note(save, *journal);
        }
        if (!journal->cardIds[i]) {
            // The reply's text goes on the first card only; later cards hold null, so the answer
            // appears once in the chat.
            QJsonObject values = chatValues(walletId, QStringLiteral("assistant"),
                                            i == 0 ? QJsonValue(replyMessage) : QJsonValue(QJsonValue::Null));
            values.insert(QStringLiteral("is_transaction"), true);
            // The id is set by now, either by an earlier attempt or by the block above, which
            // leaves by exception when it has no row.
            values.insert(QStringLiteral("transaction_id"), *journal->inputIds[i]);
            values.insert(QStringLiteral("excluded_from_ai_context"), true);
            journal->cardIds[i] = co_await storeOnce(values, journal->cardKey(i), QStringLiteral("card"));
            note(save, *journal);
        }
    }
    // Runs also when this attempt found everything already stored, as on the plain answer path.
    clearCaches();
}
