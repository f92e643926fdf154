#pragma once

#include <QJsonObject>
#include <QString>
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "core/caller.h"
#include "core/database.h"
#include "core/schema_catalog.h"
#include "rest/rest_service.h"

// The sync stream (protocol in README.md): a snapshot of the rows the user may see,
// a checkpoint_complete line, then the changes as they are written, each batch closed
// by its own checkpoint_complete, with keep-alive lines in between.
class SyncStream {
public:
    // Gives false when the client is gone (or the stream must end).
    using Writer = std::function<bool(const std::string&)>;

    // keepChanges: how many recorded changes stay resumable.
    SyncStream(Database& db, const SchemaCatalog& catalog, RestService& rest, std::int64_t keepChanges = 100000)
        : db_(db), catalog_(catalog), rest_(rest), keepChanges_(keepChanges) {}

    // Runs until the client goes away or stop() is called. `checkpoint` is the last
    // checkpoint the client completed, or empty for a fresh start.
    void serve(const Caller& caller, const QString& checkpoint, const Writer& write, int keepAliveMs = 10000);
    void stop();
    // Drops recorded changes beyond the ones kept, but never one that an open stream
    // has still to send. Runs when a stream starts.
    void pruneChangeLog();

private:
    // The data line of a row, in the form the client keeps: input rows keyed by their
    // client_uuid, the others by their id as text.
    QJsonObject dataLine(const RelationInfo& relation, const QString& op, const QJsonObject& row);
    bool sendSnapshot(const Writer& write);
    // Lines for changes after `from`; gives the new last sequence number.
    bool sendChanges(const Caller& caller, std::int64_t from, std::int64_t* last, const Writer& write);
    bool visibleOldRow(const RelationInfo& relation, const QString& rowJson);
    // The wallets whose membership of the caller ended after `from`, each with the
    // sequence number of its last end.
    std::map<qint64, std::int64_t> membershipEndsAfter(const Caller& caller, std::int64_t from);
    // The rows of a wallet the caller has just joined.
    bool sendWalletRows(qint64 wallet, const Writer& write);
    // Deletions of the rows of a wallet the caller left at `ended` that they no longer
    // see: those still stored, and those deleted since, which the stream will not name
    // to the caller on its own.
    bool retractWallet(qint64 wallet, std::int64_t ended, const Writer& write);
    // Where each open stream stands in the change log.
    std::multiset<std::int64_t>::iterator track(std::int64_t position);
    void move(std::multiset<std::int64_t>::iterator& entry, std::int64_t position);
    void untrack(std::multiset<std::int64_t>::iterator entry);

    Database& db_;
    const SchemaCatalog& catalog_;
    RestService& rest_;
    std::int64_t keepChanges_;
    std::atomic<bool> stopping_{false};
    std::mutex positionsMutex_;
    std::multiset<std::int64_t> positions_;
};
