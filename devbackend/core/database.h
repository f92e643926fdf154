#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

#include "core/sqlite_connection.h"

// The backend's one SQLite file. Each server thread gets its own connection (SQLite
// connections are not shared across threads); WAL lets readers run beside a writer.
class Database {
public:
    explicit Database(std::string path);

    // The calling thread's connection, opened on first use.
    SqliteConnection& connection();
    const std::string& path() const { return path_; }

    // Writers call this after a commit so that waiting sync streams wake up.
    void notifyChanged();
    // Blocks until notifyChanged was called after `seenGeneration`, or the time is up;
    // returns the current generation.
    std::uint64_t waitForChange(std::uint64_t seenGeneration, int timeoutMs);
    std::uint64_t generation();

private:
    std::string path_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::uint64_t generation_ = 0;
};
