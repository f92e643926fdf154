#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <coroutine>
#include <deque>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <stdexcept>

#include "platform/remote_config/one_shot_gate.h"
#include "platform/sync_client/sync_client.h"
#include "platform/sync_client/sync_database.h"

// Reading the local database before it was opened.
class PowerSyncNotInitializedError : public std::logic_error {
public:
    PowerSyncNotInitializedError() : std::logic_error("PowerSyncService not initialized. Call initialize() in main().") {}
};

// Owns the local copy of the signed-in user's data for the process: opens the user's
// database (one file per user, so no user ever sees or uploads another's rows),
// applies the schema and the two local views, and connects it to the sync stream
// while the remote switch "powersync_enabled" is on. When the database cannot be
// opened the app runs online-only.
class PowerSyncService : public QObject {
    Q_OBJECT
public:
    static PowerSyncService& instance();

    // The open database; throws PowerSyncNotInitializedError while there is none.
    SyncDatabase& db() const;
    bool initialized() const { return initialized_; }
    // Whose database is open (empty when none is).
    QString userId() const { return userId_; }

    // Opens the signed-in user's database (once; again after a failure or for another
    // user). Never throws. The first call completes `ready`, whatever its outcome.
    // Opens and closes take turns in call order, so a sign-out's close waits for the
    // open in progress instead of freeing the database under it.
    QCoro::Task<void> initialize();
    bool isReady() const { return ready_.isOpen(); }
    // Waits for the first initialize to end; false when the limit passed first.
    QCoro::Task<bool> waitReady(std::optional<std::chrono::milliseconds> limit = std::nullopt);

    // Connects to the sync stream when the database is open and the switch is on.
    QCoro::Task<void> connect();
    // Connects or disconnects as the switch says. Never throws.
    QCoro::Task<void> ensureConnected();
    QCoro::Task<void> disconnect();
    // Sign-out: disconnects and closes the database; its rows and queue stay in the
    // user's file for their next sign-in.
    QCoro::Task<void> closeForSignOut();
    // Account deletion: closes the database if it is this user's and deletes the
    // user's file with its upload queue.
    QCoro::Task<void> removeLocalData(QString userId);

    SyncConnectionStatus status() const;
    // Whether the sync stream has delivered its first complete download.
    bool hasSynced() const;
    // Ends once the first complete download has been applied; false after the limit.
    QCoro::Task<bool> waitForFirstSync(std::chrono::milliseconds limit);
    // Local changes not yet uploaded.
    QCoro::Task<int> queuedEntryCount();
    // Local changes the backend refused for good: kept with the refusal, not uploaded.
    QCoro::Task<int> setAsideEntryCount();
    SyncClient* client() const { return client_.get(); }

    // The database file of a user: "dovra_powersync.db" in the user's own folder under
    // the support folder. Empty for an id that could not be a folder name.
    static QString databasePathFor(const QString& userId);

    // How long the sync client waits before it retries (tests shorten it).
    void setRetryDelayMs(int ms);
    void setTimings(const SyncTimings& timings);
    // A fresh service (tests only): closes the open database.
    static void resetForTesting();

signals:
    void firstSyncCompleted();
    void statusChanged();
    // An initialize call has ended (well or not).
    void openingFinished();

private:
    PowerSyncService() = default;
    // The remote switch, read once remote configuration is ready (at most 3 s).
    QCoro::Task<bool> syncEnabled();
    // Takes an opened database as the signed-in user's and makes its sync client.
    void useDatabase(std::unique_ptr<SyncDatabase> db, const QString& userId);
    // Closes the open database; runs only within a turn.
    QCoro::Task<void> close();
    // Awaited: resumes when this caller's turn to open or close has come, never once the
    // service is gone. Every turn taken is ended by a TurnEnd.
    struct TurnAwaiter {
        PowerSyncService& service;
        bool await_ready() const noexcept;
        void await_suspend(std::coroutine_handle<> waiter);
        void await_resume() const noexcept {}
    };
    TurnAwaiter takeTurn() { return TurnAwaiter{*this}; }
    void endTurn();
    class TurnEnd;

    std::unique_ptr<SyncDatabase> db_;
    std::unique_ptr<SyncClient> client_;
    QString userId_;
    bool initialized_ = false;
    bool turnTaken_ = false;
    std::deque<std::coroutine_handle<>> waitingForTurn_;
    SyncTimings timings_;
    OneShotGate ready_;
};
