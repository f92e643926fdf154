#pragma once

#include <QJsonObject>
#include <QString>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

#include "services/bank_sync/bank_account_option.h"
#include "services/bank_sync/bank_sync_exception.h"
#include "services/bank_sync/bank_sync_replies.h"

// The app's one client of the backend's bank functions: "cas-link-v1" links a bank
// account to a wallet (create, exchange, confirm, update, disconnect) and "cas-sync-v1"
// brings its transactions in (a manual sync, history chunks, more history). It keeps no
// state; the connections are bank_connection rows, which only the backend writes.
//
// A refused call raises BankSyncException; a broken reply a std::runtime_error; no answer
// within the time-out the transport's own error. Every call ends, so a caller's busy
// flag never stays set.
class BankSyncService {
public:
    static constexpr int kRequestTimeoutMs = 60000;
    // History chunks answered 429 are asked again after 5, 10, 20 and 40 s.
    static constexpr int kChunkRetries = 4;
    static constexpr int kFirstChunkBackoffMs = 5000;
    static constexpr int kBackfillChunkLimit = 40;

    // How the service waits between chunk retries and how long one call may go without
    // an answer; tests install their own.
    struct Timing {
        std::function<QCoro::Task<void>(int milliseconds)> sleep;
        int requestTimeoutMs = kRequestTimeoutMs;
    };
    static Timing& timing();
    static void resetTiming();

    static QCoro::Task<BankLinkStart> createLink(qint64 walletId);
    static QCoro::Task<BankLinkAccounts> exchange(QString publicToken, QString state);
    // The new connection's id; none when the backend made none.
    static QCoro::Task<std::optional<qint64>> confirm(BankAccountOption account, bool importHistory, QString state);
    // Raises "already_connected" (no status) when the connection needs no new login.
    static QCoro::Task<BankUpdateLink> createUpdateLink(qint64 connectionId);
    static QCoro::Task<BankDisconnect> disconnect(qint64 connectionId);
    static QCoro::Task<BankIncrementalSync> sync(qint64 connectionId);
    static QCoro::Task<BankBackfillChunk> syncChunk(qint64 connectionId);
    // Chunks until done or the chunk limit; onProgress gets the running total after each.
    static QCoro::Task<int> runBackfill(qint64 connectionId, std::function<void(int total)> onProgress = {});
    // Asks for three more months of history, which a backfill then brings in.
    static QCoro::Task<QJsonObject> armImport(qint64 connectionId);

    // The transport under every call: a POST of `body` to the function with the signed-in
    // user's bearer ("Bearer " alone without a session, never the project key).
    static QCoro::Task<QJsonObject> _post(QString functionName, QJsonObject body);
};
