/*
 * Stores, changes and announces the chat rows of one send, asks the parser for its reply and hands
 * that reply to the action service. The wallet, categories and currency come from the snapshot
 * held here, so a wallet switched during a send does not move its rows or entries. The methods are
 * coroutines on an object that can be deleted while they wait, so those that emit afterwards hold
 * a QPointer to it and test it first. Signals follow the database write, so a write that throws
 * announces nothing.
 */
#include "component/chat/chat_exchange/chat_exchange.h"

#include <QPointer>
#include <QUuid>

#include "component/chat/chat_exchange/chat_send_tag.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/util/log.h"
#include "kivo/util/time_limit.h"
#include "kivo/widgets/haptic_feedback.h"
#include "l10n/chat_strings.h"
#include "repositories/chat_history_repository.h"
#include "repositories/repository_registry.h"
#include "services/transaction_action/chat_steering.h"
#include "services/transaction_action/materialize_journal.h"

using ChatSendTag::kTag;

namespace {

ChatHistoryRepository& chatHistory() { return RepositoryRegistry::instance().chatHistory(); }

}  // namespace

ChatExchange::ChatExchange(ChatSnapshot snapshot, ChatRequestContext request, QObject* parent)
    : QObject(parent), snapshot_(std::move(snapshot)), request_(std::move(request)) {}

// Without a message the column is left out altogether instead of being stored as an empty text;
// the assistant's placeholder is made this way.
QJsonObject ChatExchange::rowValues(qint64 walletId, const QString& role, const std::optional<QString>& message) {
    QJsonObject values;
    if (message) values.insert(QStringLiteral("message"), *message);
    values.insert(QStringLiteral("wallet_id"), walletId);
    values.insert(QStringLiteral("role"), role);
    return values;
}

void ChatExchange::show(const ChatHistoryRow& row) { emit rowShown(row.id(), row.data()); }

// Turns both ways of failing into a value, so sendTyped can sort them without handlers of its own.
// An insert that throws sets `failure`; one that runs past limitMs leaves both `row` and `failure`
// empty.
QCoro::Task<ChatExchange::KeyedRowAttempt> ChatExchange::writeKeyedRow(QString role, std::optional<QString> message,
                                                                       QString key, int limitMs) {
    QJsonObject values = rowValues(snapshot_.walletId, role, message);
    values.insert(QStringLiteral("client_key"), key);
    KeyedRowAttempt attempt;
    try {
        const std::optional<ChatHistoryRepository::KeyedInsert> stored =
            co_await withTimeLimit(chatHistory().insertOnce(values), limitMs);
        if (stored) attempt.row = stored->row;
    } catch (...) {
        attempt.failure = std::current_exception();
    }
    co_return attempt;
}

// Writes the user row, then the placeholder, then parses, each step only after the one before it
// succeeded. `outcome` starts as Abandoned, so every early return after the exchange has gone
// reports that without setting it; rows stored by then may already be in the result.
QCoro::Task<ChatExchange::TypedSend> ChatExchange::sendTyped(
    QString message, QJsonArray history, int rowLimitMs, int parseLimitMs,
    std::function<void(const ChatHistoryRow&)> placeholderStands) {
    QPointer<ChatExchange> self = this;
    TypedSend send;
    MaterializeJournal keys;
    keys.seed = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Handed out before the first write, so even an Unsent result carries the seed from which the
    // same row keys can be made again.
    send.seed = keys.seed;

    const KeyedRowAttempt user = co_await writeKeyedRow(QStringLiteral("user"), message, keys.userRowKey(), rowLimitMs);
    if (!self) co_return send;
    send.failure = user.failure;
    // A timeout and an error both end here as Unsent; `failure` is null for the timeout and set
    // for the error.
    if (!user.row) {
        send.outcome = TypedSend::Outcome::Unsent;
        co_return send;
    }
    send.userRow = user.row;
    show(*user.row);
    const KeyedRowAttempt waiting =
        co_await writeKeyedRow(QStringLiteral("assistant"), std::nullopt, keys.placeholderKey(), rowLimitMs);
    if (!self) co_return send;
    send.failure = waiting.failure;
    if (!waiting.row) {
        // A user row whose placeholder failed is forgotten again: the replay under its
        // key takes it up.
        if (waiting.failure) {
            emit rowForgotten(user.row->id());
            send.outcome = TypedSend::Outcome::Unsent;
        } else {
            // No error and no row means the time limit passed. The user row is not forgotten in
            // this case and stays in the view.
            send.outcome = TypedSend::Outcome::PlaceholderTimedOut;
        }
        co_return send;
    }
    send.placeholder = waiting.row;
    show(*waiting.row);
    HapticFeedback::instance().impact(HapticFeedback::Impact::Light);
    // An empty std::function throws when called, so a caller that passes none is allowed for here.
    if (placeholderStands) placeholderStands(*waiting.row);
    send.parse = co_await parse(history, message, {}, {}, parseLimitMs);
    if (!self) co_return send;
    send.outcome = TypedSend::Outcome::Parsed;
    co_return send;
}

// Unlike sendTyped, this uses no keys and catches nothing: an insert that throws reaches the
// caller. If the second one throws, the user row is already stored and shown.
QCoro::Task<ChatExchange::Rows> ChatExchange::writeRows(QString message) {
    QPointer<ChatExchange> self = this;
    Rows rows;
    rows.userRow = co_await chatHistory().insert(rowValues(snapshot_.walletId, QStringLiteral("user"), message));
    if (!self) co_return rows;
    show(rows.userRow);
    rows.assistantRow = co_await chatHistory().insert(rowValues(snapshot_.walletId, QStringLiteral("assistant"), std::nullopt));
    if (!self) co_return rows;
    show(rows.assistantRow);
    HapticFeedback::instance().impact(HapticFeedback::Impact::Light);
    co_return rows;
}

// The stored row is returned even when the exchange has gone; only the signal is left out.
QCoro::Task<ChatHistoryRow> ChatExchange::writeRow(QString role, std::optional<QString> message) {
    QPointer<ChatExchange> self = this;
    const ChatHistoryRow row = co_await chatHistory().insert(rowValues(snapshot_.walletId, role, message));
    if (self) show(row);
    co_return row;
}

QCoro::Task<bool> ChatExchange::chatIsEmpty() {
    const QList<ChatHistoryRow> first = co_await chatHistory().queryFirstOfWallet(snapshot_.walletId);
    co_return first.isEmpty();
}

// The same object serves as the update and as the signal's columns, so the view is told of the
// message column alone and must keep the row's other columns itself.
QCoro::Task<void> ChatExchange::writeAnswer(std::optional<qint64> id, QString text) {
    QPointer<ChatExchange> self = this;
    QJsonObject change;
    change.insert(QStringLiteral("message"), text);
    co_await chatHistory().update(id, change);
    if (self && id) emit rowShown(*id, change);
}

// The question is trimmed before it is stored: "  Which wallet? " becomes "Which wallet?", and one
// of spaces alone becomes the default text. Without an id nothing is written, but the text is
// still returned.
QCoro::Task<QString> ChatExchange::writeQuestion(std::optional<qint64> id, QString question) {
    QString text = question.trimmed();
    if (text.isEmpty()) text = FFLocalizations::of().getText(QStringLiteral("add_transaction_chat.tell_me_more"));  // "Could you tell me a bit more ..."
    if (id) co_await writeAnswer(id, text);
    co_return text;
}

// Standard exceptions stop here, so code that is already dealing with a failure can await this
// without a second handler.
QCoro::Task<void> ChatExchange::writeFailureAnswer(std::optional<qint64> assistantId, std::optional<QString> text) {
    if (!assistantId) co_return;
    try {
        // Named before the co_await: a conditional's copy inside one is destroyed twice here.
        const QString answer = text ? *text : ChatStrings::transactionSaveFailed();
        co_await writeAnswer(assistantId, answer);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("failure answer not written: ") + QString::fromUtf8(e.what()));
    }
}

// Rethrowing is the way to read the text inside an exception_ptr, and it needs a non-null one.
// What is not a std::exception is logged without a reason. The answer is written after the
// handlers because a co_await cannot stand inside them.
QCoro::Task<void> ChatExchange::answerFailedSend(std::exception_ptr failure, QString road,
                                                 std::optional<qint64> assistantId) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        logLine(kTag, road + QStringLiteral(" send failed: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        logLine(kTag, road + QStringLiteral(" send failed"));
    }
    co_await writeFailureAnswer(assistantId);
}

// The view forgets the row only after the removal has returned; if it throws, the row stays shown.
QCoro::Task<void> ChatExchange::removeRow(std::optional<qint64> id) {
    QPointer<ChatExchange> self = this;
    co_await chatHistory().remove(id);
    if (self && id) emit rowForgotten(*id);
}

// Uses the wallet passed in, not the snapshot's, since a transfer's leg can belong to another
// wallet. It emits nothing; showCard announces the card.
QCoro::Task<ChatHistoryRow> ChatExchange::writeTransferCard(qint64 walletId, qint64 transactionId) {
    co_return co_await chatHistory().insert(transferCardValues(walletId, transactionId));
}

QCoro::Task<std::optional<ChatHistoryWithInputViewRow>> ChatExchange::readCard(qint64 id) {
    co_return co_await chatHistory().queryWithTransaction(id);
}

QCoro::Task<bool> ChatExchange::showCard(ChatHistoryRow card) {
    QPointer<ChatExchange> self = this;
    // The card draws the leg's columns (type, amount, wallets), which only the joined
    // view carries; the bare row would draw an uncategorised entry of nothing.
    std::optional<ChatHistoryWithInputViewRow> shown;
    try {
        shown = co_await readCard(card.id());
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("transfer card not read: ") + QString::fromUtf8(e.what()));
    }
    // One test covers three cases: the exchange has gone, the read threw, or the joined view
    // returned no row for the id.
    if (!self || !shown) co_return false;
    emit rowShown(card.id(), shown->data());
    co_return true;
}

// The request is built from the snapshot and not from the app's present state, so it describes the
// wallet as it was when the send began.
QCoro::Task<ChatParse> ChatExchange::parse(QJsonArray history, QString content, QString imageUrl, QString imageRuleMode,
                                           int limitMs) {
    co_return co_await callChatParser(
        request_.parseInputs(snapshot_, std::move(history), std::move(content), std::move(imageUrl), std::move(imageRuleMode)),
        limitMs);
}

PendingChatContext ChatExchange::pendingContext(QJsonArray history) const {
    return request_.pendingContext(snapshot_, std::move(history));
}

// Fills the action's context from the reply and the snapshot, then announces the cards the action
// returns. Exceptions are not caught here; ChatEntryReplies::carryOut does that for the replies it
// runs.
QCoro::Task<ChatActionOutcome> ChatExchange::save(Save what, TransactionActionService::UncategorisedSheet sheet) {
    QPointer<ChatExchange> self = this;
    TransactionActionContext ctx;
    ctx.source = what.source;
    ctx.reply = std::move(what.reply);
    ctx.messageIn = std::move(what.message);
    ctx.assistantRowId = what.assistantRowId;
    ctx.imageUrl = std::move(what.imageUrl);
    ctx.walletId = snapshot_.walletId;
    ctx.categories = snapshot_.categories();
    ctx.uncategorisedInShownLanguageOnly = what.uncategorisedInShownLanguageOnly;
    ChatActionOutcome outcome =
        co_await carryOutChatAction(ctx, std::move(sheet), snapshot_.subcategories, snapshot_.walletCurrency);
    // The action is done by now, so its outcome is returned even if the exchange has gone and the
    // cards can no longer be announced.
    if (!self) co_return outcome;
    for (const ChatShownRow& row : outcome.shownRows) emit rowShown(row.id, row.columns);
    co_return outcome;
}
