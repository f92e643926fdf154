#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <exception>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/chat_history.h"

// The chat rows of a send: the user's message and the assistant's placeholder written
// into the wallet the sender names, the answers written into the placeholder, and the
// rows removed again. Every row written is reported through rowShown at once, every row
// removed through rowForgotten, so the page's overlay shows what is stored before a
// fetch confirms it.
class ChatSendFlow : public QObject {
    Q_OBJECT

public:
    explicit ChatSendFlow(QObject* parent = nullptr) : QObject(parent) {}

    // The two rows of an exchange; empty rows when the flow went meanwhile.
    struct Exchange {
        ChatHistoryRow userRow;
        ChatHistoryRow assistantRow;
    };
    // The two keyed rows of a typed exchange, each written within the time limit: a row
    // is none when its time ran out or it failed (then `failure` says why). A user row
    // whose placeholder failed is forgotten again: the replay under its key takes it up.
    struct KeyedExchange {
        std::optional<ChatHistoryRow> userRow;
        std::optional<ChatHistoryRow> placeholder;
        std::exception_ptr failure;
    };

    // A chat row's columns in the wallet; the repository stamps its owner.
    static QJsonObject rowValues(qint64 walletId, const QString& role, const std::optional<QString>& message);

    // The user row and the placeholder under their keys (see MaterializeJournal), so a
    // request the network sends again stores once.
    QCoro::Task<KeyedExchange> insertKeyedExchange(qint64 walletId, QString message, QString userKey,
                                                   QString placeholderKey, int limitMs);
    // The rows of a voice or photo exchange; neither insert has a time limit.
    QCoro::Task<Exchange> insertExchange(qint64 walletId, QString message);
    // The text into the row, shown at once.
    QCoro::Task<void> writeAnswer(std::optional<qint64> id, QString text);
    // A failure answer (the save failed, unless another text is given) into the assistant
    // row (none: nothing is written); a failure to write it goes to the log only.
    QCoro::Task<void> writeFailureAnswer(std::optional<qint64> assistantId, std::optional<QString> text = std::nullopt);
    // A send that threw: the reason goes to the log under the road's name, and the
    // failure answer into the exchange's assistant row when it has one.
    QCoro::Task<void> answerFailedSend(std::exception_ptr failure, QString road, std::optional<qint64> assistantId);
    // The placeholder goes from chat_history and the overlay.
    QCoro::Task<void> removeRow(std::optional<qint64> id);

signals:
    void rowShown(qint64 id, const QJsonObject& columns);
    void rowForgotten(qint64 id);

private:
    void show(const ChatHistoryRow& row);
};
