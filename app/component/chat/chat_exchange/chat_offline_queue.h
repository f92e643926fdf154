#pragma once

#include <QJsonArray>
#include <QObject>
#include <QString>
#include <functional>
#include <qcoro/qcorotask.h>

#include "component/chat/chat_exchange/chat_exchange.h"
#include "kivo/util/selected_file.h"
#include "kivo/util/ff_uploaded_file.h"
#include "services/pending_chat_parse/pending_chat_item.h"

// A chat's messages while the backend cannot be reached: typed messages, voice notes and
// receipts wait in the pending queue (services/pending_chat_parse) with the request they
// would have made, in the wallet they were sent in, and go when the app is back online.
class ChatOfflineQueue : public QObject {
    Q_OBJECT

public:
    // `requestNow` is the request a message sent at this moment makes (its snapshot,
    // the history shown); `historyNow` the history alone, for an exchange's own request.
    ChatOfflineQueue(std::function<PendingChatContext()> requestNow, std::function<QJsonArray()> historyNow,
                     QObject* parent = nullptr);

    // The remote switch allows the queue.
    static bool enabled();

    // A typed message, with the exchange's key and snapshot when its rows may have landed
    // (see MaterializeJournal), else this moment's; false (and a log line) when it could
    // not be queued.
    QCoro::Task<bool> queueText(QString text, QString key = {}, ChatExchange* exchange = nullptr);
    // A voice note (nothing for an empty one) and a receipt; a failure is told the user.
    QCoro::Task<void> queueVoice(FFUploadedFile audio, QString deviceLanguage);
    QCoro::Task<void> queueReceipt(SelectedFile file, QString imageRuleMode);

private:
    std::function<PendingChatContext()> requestNow_;
    std::function<QJsonArray()> historyNow_;
};
