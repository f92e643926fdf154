/*
 * Writes the chat rows of a send through the chat history repository and signals each change once
 * the stored row is known. The methods are coroutines: after a wait the flow may be gone, so those
 * that emit hold a QPointer to it and test that before touching a member or a signal. The keyed
 * insert returns failures as data, while the plain insert, writeAnswer and removeRow let them
 * reach the caller. An exchange writes the user row first and the placeholder second, and later
 * answers are updates of that placeholder.
 */
#include "services/transaction_action/chat_send_flow.h"

#include <QPointer>

#include "kivo/util/log.h"
#include "kivo/util/time_limit.h"
#include "kivo/widgets/haptic_feedback.h"
#include "l10n/chat_strings.h"
#include "repositories/chat_history_repository.h"
#include "repositories/repository_registry.h"

namespace {

// The chat page's log tag: these lines are its sends'.
const QString kTag = QStringLiteral("[ChatMode]");

// A keyed chat row written within the time limit: the row, none when the time ran out,
// or the failure.
struct KeyedRowAttempt {
    std::optional<ChatHistoryRow> row;
    std::exception_ptr failure;
};

// Turns every exception into data, so the caller can still act on the rows it has. Both fields
// empty means the time ran out, which callers treat differently from a failure.
QCoro::Task<KeyedRowAttempt> insertKeyedRow(QJsonObject values, QString key, int limitMs) {
    values.insert(QStringLiteral("client_key"), key);
    KeyedRowAttempt attempt;
    try {
        const std::optional<ChatHistoryRepository::KeyedInsert> stored =
            co_await withTimeLimit(RepositoryRegistry::instance().chatHistory().insertOnce(values), limitMs);
        if (stored) attempt.row = stored->row;
    } catch (...) {
        attempt.failure = std::current_exception();
    }
    co_return attempt;
}

}  // namespace

// Without a message the key is left out altogether instead of being set to null; that is how a
// placeholder row is built.
QJsonObject ChatSendFlow::rowValues(qint64 walletId, const QString& role, const std::optional<QString>& message) {
    QJsonObject values;
    if (message) values.insert(QStringLiteral("message"), *message);
    values.insert(QStringLiteral("wallet_id"), walletId);
    values.insert(QStringLiteral("role"), role);
    return values;
}

// Needs a living flow, so callers test their QPointer first.
void ChatSendFlow::show(const ChatHistoryRow& row) { emit rowShown(row.id(), row.data()); }

QCoro::Task<ChatSendFlow::KeyedExchange> ChatSendFlow::insertKeyedExchange(qint64 walletId, QString message,
                                                                           QString userKey, QString placeholderKey,
                                                                           int limitMs) {
    QPointer<ChatSendFlow> self = this;
    KeyedExchange exchange;
    const KeyedRowAttempt user =
        co_await insertKeyedRow(rowValues(walletId, QStringLiteral("user"), message), userKey, limitMs);
    // Copied before the guard, so the reason is returned even when the flow is gone. After a
    // timeout it stays null, and the missing user row alone tells the caller.
    exchange.failure = user.failure;
    if (!self || !user.row) co_return exchange;
    exchange.userRow = user.row;
    show(*user.row);
    const KeyedRowAttempt waiting =
        co_await insertKeyedRow(rowValues(walletId, QStringLiteral("assistant"), std::nullopt), placeholderKey, limitMs);
    // Overwrites the user row's result, which held no failure if this point is reached.
    exchange.failure = waiting.failure;
    if (!self) co_return exchange;
    if (!waiting.row) {
        // Only a placeholder that threw takes the user row off the overlay; after a timeout the
        // user row stays shown. In both cases exchange.userRow stays set, so the caller can tell
        // the message was stored.
        if (waiting.failure) emit rowForgotten(user.row->id());
        co_return exchange;
    }
    exchange.placeholder = waiting.row;
    show(*waiting.row);
    HapticFeedback::instance().impact(HapticFeedback::Impact::Light);
    co_return exchange;
}

QCoro::Task<ChatSendFlow::Exchange> ChatSendFlow::insertExchange(qint64 walletId, QString message) {
    QPointer<ChatSendFlow> self = this;
    ChatHistoryRepository& chat = RepositoryRegistry::instance().chatHistory();
    Exchange exchange;
    // A throw here leaves nothing shown. A throw from the second insert leaves the user row stored
    // and shown, and the caller gets the exception in place of the exchange.
    exchange.userRow = co_await chat.insert(rowValues(walletId, QStringLiteral("user"), message));
    if (!self) co_return exchange;
    show(exchange.userRow);
    exchange.assistantRow = co_await chat.insert(rowValues(walletId, QStringLiteral("assistant"), std::nullopt));
    if (!self) co_return exchange;
    show(exchange.assistantRow);
    HapticFeedback::instance().impact(HapticFeedback::Impact::Light);
    co_return exchange;
}

QCoro::Task<void> ChatSendFlow::writeAnswer(std::optional<qint64> id, QString text) {
    QPointer<ChatSendFlow> self = this;
    QJsonObject change;
    change.insert(QStringLiteral("message"), text);
    // The update is awaited before the signal, so a failed write throws past the signal and the
    // overlay keeps its earlier text.
    co_await RepositoryRegistry::instance().chatHistory().update(id, change);
    if (self && id) emit rowShown(*id, change);
}

QCoro::Task<void> ChatSendFlow::writeFailureAnswer(std::optional<qint64> assistantId, std::optional<QString> text) {
    if (!assistantId) co_return;
    try {
        co_await writeAnswer(assistantId, text ? *text : ChatStrings::transactionSaveFailed());
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("failure answer not written: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<void> ChatSendFlow::answerFailedSend(std::exception_ptr failure, QString road,
                                                 std::optional<qint64> assistantId) {
    try {
        // Rethrowing is the way to read the message out of an exception_ptr. The pointer must not
        // be null, as rethrowing a null one is undefined.
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        logLine(kTag, road + QStringLiteral(" send failed: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        logLine(kTag, road + QStringLiteral(" send failed"));
    }
    // Stands after the handlers because C++ forbids co_await inside a catch block.
    co_await writeFailureAnswer(assistantId);
}

QCoro::Task<void> ChatSendFlow::removeRow(std::optional<qint64> id) {
    QPointer<ChatSendFlow> self = this;
    co_await RepositoryRegistry::instance().chatHistory().remove(id);
    // Emitted only after the removal went through, so a row that could not be removed stays on the
    // overlay.
    if (self && id) emit rowForgotten(*id);
}
