#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

#include "core/reader_pool.h"
#include "core/sqlite_connection.h"

// The backend's one SQLite file. Each server thread gets its own connection (SQLite
// connections are not shared across threads); WAL lets readers run beside a writer.
class Database {
public:
    // `readers`: how many pooled connections reads spread over several threads may
    // hold at once, across all requests.
    explicit Database(std::string path, size_t readers = 16);

    // The calling thread's connection, opened on first use.
    SqliteConnection& connection();
    ReaderPool& readers() { return readers_; }
    // Starts a read transaction on every given connection, all on the same committed
    // state: the write lock is held meanwhile (on this thread's connection), so no
    // commit lands between them. Waits for a write in progress for up to `waitMs`, then
    // throws SqliteError (busy); throws too when a read cannot begin, with every
    // transaction begun here ended again.
    void beginSharedSnapshot(const std::vector<SqliteConnection*>& readers, int waitMs);
    const std::string& path() const { return path_; }

    // Writers call this after a commit so that waiting sync streams wake up.
    void notifyChanged();
    // Blocks until notifyChanged was called after `seenGeneration`, or the time is up;
    // returns the current generation.
    std::uint64_t waitForChange(std::uint64_t seenGeneration, int timeoutMs);
    std::uint64_t generation();

private:
    // A connection set up as every connection of the backend is.
    std::unique_ptr<SqliteConnection> open() const;

    std::string path_;
    ReaderPool readers_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::uint64_t generation_ = 0;
};
