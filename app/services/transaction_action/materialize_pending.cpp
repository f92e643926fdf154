// Writing a reply that was parsed away from the chat page: a queued message replayed
// later, or a quick add from the home-screen widget.
#include <QHash>

#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/util/log.h"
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
    const QString text = QString::fromUtf8(e.what());
    return text.contains(QLatin1String("input_category_id_fkey")) || text.contains(QLatin1String("23503"));
}

QJsonObject chatValues(qint64 walletId, const QString& role, const QJsonValue& message) {
    QJsonObject values;
    values.insert(QStringLiteral("wallet_id"), walletId);
    values.insert(QStringLiteral("user_id"), signedInUserId());
    values.insert(QStringLiteral("role"), role);
    values.insert(QStringLiteral("message"), message);
    return values;
}

void note(const SaveJournal& save, const MaterializeJournal& journal) {
    if (save) save(journal);
}

// The id of a message of the user that must be stored once: the one an earlier attempt
// stored after noting the newest id, else a new insert (the newest id noted first).
QCoro::Task<qint64> messageOnce(std::shared_ptr<MaterializeJournal> journal, bool answer, qint64 walletId,
                                QString role, QString message, SaveJournal save) {
    ChatHistoryRepository& chat = RepositoryRegistry::instance().chatHistory();
    std::optional<qint64>& afterId = answer ? journal->answerAfterId : journal->userRowAfterId;
    if (afterId) {
        const std::optional<ChatHistoryRow> earlier =
            co_await chat.queryMessageAfter(walletId, signedInUserId(), role, message, *afterId);
        if (earlier) co_return earlier->id();
    }
    const qint64 newest = co_await chat.queryNewestId(walletId);
    (answer ? journal->answerAfterId : journal->userRowAfterId) = newest;
    note(save, *journal);
    const ChatHistoryRow row = co_await chat.insert(chatValues(walletId, role, message));
    logLine(kTag, QStringLiteral("stored %1 row %2").arg(answer ? QStringLiteral("answer") : QStringLiteral("user")).arg(row.id()));
    co_return row.id();
}

}  // namespace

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

QCoro::Task<void> TransactionActionService::materializePending(TransactionDataMultipleApiResponseStruct reply,
                                                               std::optional<QString> messageText, qint64 walletId,
                                                               std::optional<QString> imageUrl, bool isAudio,
                                                               std::shared_ptr<MaterializeJournal> journal,
                                                               SaveJournal save) {
    if (!journal) journal = std::make_shared<MaterializeJournal>();
    // Only a journal with a seed can find its rows again after a crash.
    const bool replayed = !journal->seed.isEmpty();
    const QString replyMessage = reply.message();
    const QList<TransactionDataApiResponseStruct> transactions = reply.transactions();
    const bool adds = reply.intent() == u"add_transaction";

    // Every fallback is known before anything is written.
    QHash<QString, qint64> fallback;
    if (adds) {
        for (const TransactionDataApiResponseStruct& t : transactions) {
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

    ChatHistoryRepository& chat = RepositoryRegistry::instance().chatHistory();
    InputRepository& input = RepositoryRegistry::instance().input();
    if (messageText && !messageText->isEmpty() && !journal->userRowId) {
        journal->userRowId = co_await messageOnce(journal, false, walletId, QStringLiteral("user"), *messageText, save);
        note(save, *journal);
    }

    if (!adds || transactions.isEmpty()) {
        if (!journal->answerRowId) {
            journal->answerRowId =
                co_await messageOnce(journal, true, walletId, QStringLiteral("assistant"), replyMessage, save);
            note(save, *journal);
        }
        clearCaches();
        co_return;
    }

    const QString analyticsMode = isAudio ? QStringLiteral("voice")
                                  : imageUrl && !imageUrl->isEmpty() ? QStringLiteral("image")
                                                                     : QStringLiteral("text");
    while (journal->inputIds.size() < transactions.size()) journal->inputIds.append(std::nullopt);
    while (journal->cardIds.size() < transactions.size()) journal->cardIds.append(std::nullopt);
    for (int i = 0; i < transactions.size(); ++i) {
        const TransactionDataApiResponseStruct& t = transactions[i];
        if (!journal->inputIds[i]) {
            std::optional<InputRow> stored;
            if (replayed) {
                const QString uuid = journal->clientUuid(i);
                InputRepository::ApplyQuery byUuid = [uuid](PostgrestQuery q) {
                    return q.eq(QStringLiteral("client_uuid"), uuid);
                };
                const QList<InputRow> found = co_await input.queryRows(std::move(byUuid));
                if (!found.isEmpty()) stored = found.first();
            }
            if (!stored) {
                qint64 categoryId = t.categoryId() >= 1 ? t.categoryId() : fallback.value(t.type());
                std::optional<qint64> subcategory = co_await validatedSubcategoryId(t.subcategoryId(), categoryId);
                const QJsonValue messageIn = i == 0 && messageText ? QJsonValue(*messageText) : QJsonValue(QJsonValue::Null);
                QJsonObject row =
                    transactionRowValues(t, replyMessage, messageIn, categoryId, walletId, isAudio, imageUrl, subcategory);
                if (replayed) row.insert(QStringLiteral("client_uuid"), journal->clientUuid(i));
                std::exception_ptr firstFailure;
                bool categoryGone = false;
                try {
                    stored = co_await input.insertOnlineMirrored(row, kSource, analyticsMode, messageText);
                } catch (const std::exception& e) {
                    firstFailure = std::current_exception();
                    categoryGone = isMissingCategory(e);
                }
                if (firstFailure && !categoryGone) std::rethrow_exception(firstFailure);
                if (firstFailure) {
                    const std::optional<qint64> uncategorised = co_await _uncategorisedCategoryId(walletId, t.type());
                    if (!uncategorised) std::rethrow_exception(firstFailure);
                    categoryId = *uncategorised;
                    subcategory = co_await validatedSubcategoryId(t.subcategoryId(), categoryId);
                    row.insert(QStringLiteral("category_id"), categoryId);
                    row.insert(QStringLiteral("subcategory_id"),
                               subcategory ? QJsonValue(*subcategory) : QJsonValue(QJsonValue::Null));
                    stored = co_await input.insertOnlineMirrored(row, kSource, analyticsMode, messageText, true);
                }
                logLine(kTag, QStringLiteral("stored input row %1").arg(stored->id()));
            }
            journal->inputIds[i] = stored->id();
            note(save, *journal);
        }
        if (!journal->cardIds[i]) {
            const qint64 transactionId = *journal->inputIds[i];
            std::optional<ChatHistoryRow> card;
            if (replayed) card = co_await chat.queryCardOfTransaction(walletId, transactionId);
            if (!card) {
                QJsonObject values = chatValues(walletId, QStringLiteral("assistant"),
                                                i == 0 ? QJsonValue(replyMessage) : QJsonValue(QJsonValue::Null));
                values.insert(QStringLiteral("is_transaction"), true);
                values.insert(QStringLiteral("transaction_id"), transactionId);
                values.insert(QStringLiteral("excluded_from_ai_context"), true);
                card = co_await chat.insert(values);
                logLine(kTag, QStringLiteral("stored card row %1").arg(card->id()));
            }
            journal->cardIds[i] = card->id();
            note(save, *journal);
        }
    }
    clearCaches();
}
