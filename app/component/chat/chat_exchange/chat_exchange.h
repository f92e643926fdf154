#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/chat_history.h"
#include "backend/supabase/database/tables/chat_history_with_input_view.h"
#include "component/chat/chat_exchange/chat_request.h"
#include "component/chat/chat_exchange/chat_snapshot.h"
#include "services/transaction_action/chat_reply_action.h"

// One send of a chat, typed, spoken or pictured: it works in the snapshot taken when the
// send started and owns what the send stores: the user's row and the assistant's
// placeholder, the one parse request, the entries the reply saves and their cards, the
// answers written into the placeholder. Every row it writes is reported through
// rowShown at once and every row it removes through rowForgotten, so the sender's view
// shows what is stored before a fetch confirms it. Made by the sender, which keeps what
// its view shows; it goes with the sender.
class ChatExchange : public QObject {
    Q_OBJECT

public:
    ChatExchange(ChatSnapshot snapshot, ChatRequestContext request, QObject* parent = nullptr);

    const ChatSnapshot& snapshot() const { return snapshot_; }

    // A chat row's columns in the wallet; the repository stamps its owner.
    static QJsonObject rowValues(qint64 walletId, const QString& role, const std::optional<QString>& message);

    // ---- The rows ----
    // A typed message up to its parsed reply: the user row and the placeholder written
    // under keys made from one seed (see MaterializeJournal), so a request the network
    // sends again stores once, each within the time limit; then the one parse.
    struct TypedSend {
        enum class Outcome {
            // No row that anything shows exists, or the user row is stored under its key
            // and the replay takes it up: the message can wait in the queue (under `seed`).
            Unsent,
            // The user row is stored, but the placeholder ran out of time.
            PlaceholderTimedOut,
            // The rows are stored and the parse call gave `parse` (a reply, or none).
            Parsed,
            // The exchange went while it ran.
            Abandoned,
        };
        Outcome outcome = Outcome::Abandoned;
        QString seed;
        std::exception_ptr failure;
        std::optional<ChatHistoryRow> userRow;
        std::optional<ChatHistoryRow> placeholder;
        ChatParse parse;
    };
    // `placeholderStands` hears of the placeholder before the parse is asked for.
    QCoro::Task<TypedSend> sendTyped(QString message, QJsonArray history, int rowLimitMs, int parseLimitMs,
                                     std::function<void(const ChatHistoryRow&)> placeholderStands);
    // The two rows of a voice or photo exchange; neither insert has a time limit. Empty
    // rows when the exchange went meanwhile.
    struct Rows {
        ChatHistoryRow userRow;
        ChatHistoryRow assistantRow;
    };
    QCoro::Task<Rows> writeRows(QString message);
    // One row of the role in the wallet (a greeting, a scripted message).
    QCoro::Task<ChatHistoryRow> writeRow(QString role, std::optional<QString> message);
    // The wallet's chat has no row yet.
    QCoro::Task<bool> chatIsEmpty();
    // The text into the row, shown at once.
    QCoro::Task<void> writeAnswer(std::optional<qint64> id, QString text);
    // The parser's question back into the row (a default one when it asked nothing);
    // the text it wrote.
    QCoro::Task<QString> writeQuestion(std::optional<qint64> id, QString question);
    // A failure answer (the save failed, unless another text is given) into the assistant
    // row (none: nothing is written); a failure to write it goes to the log only.
    QCoro::Task<void> writeFailureAnswer(std::optional<qint64> assistantId, std::optional<QString> text = std::nullopt);
    // A send that threw: the reason goes to the log under the road's name, and the
    // failure answer into the exchange's assistant row when it has one.
    QCoro::Task<void> answerFailedSend(std::exception_ptr failure, QString road, std::optional<qint64> assistantId);
    // The row goes from chat_history and the view.
    QCoro::Task<void> removeRow(std::optional<qint64> id);
    // The card of a transfer leg the move-money sheet saved, in the leg's wallet.
    QCoro::Task<ChatHistoryRow> writeTransferCard(qint64 walletId, qint64 transactionId);
    // A card with the columns of its entry, which only the joined view carries.
    QCoro::Task<std::optional<ChatHistoryWithInputViewRow>> readCard(qint64 id);
    // A card the move-money sheet's save wrote, shown at once with its leg's columns;
    // false when it could not be read (the next fetch brings it whole, or retries).
    QCoro::Task<bool> showCard(ChatHistoryRow card);

    // ---- The parse ----
    // The parse of a message (`content`) or a picture, with `history` oldest first;
    // running out of time counts as status 408.
    QCoro::Task<ChatParse> parse(QJsonArray history, QString content, QString imageUrl, QString imageRuleMode,
                                 int limitMs);
    // The same request as the offline queue keeps it.
    PendingChatContext pendingContext(QJsonArray history) const;

    // ---- The save and its cards ----
    // Carries out an add, edit or delete reply in the snapshot's wallet with its
    // categories, and shows a card for each entry it linked. Raises what the action
    // service raises.
    struct Save {
        TransactionDataMultipleApiResponseStruct reply;
        QString message;
        TransactionAction::InputSource source = TransactionAction::InputSource::text;
        std::optional<qint64> assistantRowId;
        std::optional<QString> imageUrl;
        // See TransactionActionContext.
        bool uncategorisedInShownLanguageOnly = false;
    };
    QCoro::Task<ChatActionOutcome> save(Save what, TransactionActionService::UncategorisedSheet sheet);

signals:
    void rowShown(qint64 id, const QJsonObject& columns);
    void rowForgotten(qint64 id);

private:
    // A keyed chat row written within the time limit: the row, none when the time ran
    // out, or the failure.
    struct KeyedRowAttempt {
        std::optional<ChatHistoryRow> row;
        std::exception_ptr failure;
    };
    QCoro::Task<KeyedRowAttempt> writeKeyedRow(QString role, std::optional<QString> message, QString key, int limitMs);
    void show(const ChatHistoryRow& row);

    ChatSnapshot snapshot_;
    ChatRequestContext request_;
};
