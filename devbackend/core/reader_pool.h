#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "core/sqlite_connection.h"

// Connections kept for reads that one request spreads over several threads. A
// connection lent out belongs to one thread at a time; it comes back when its lease
// ends, its transaction ended, and the most recently used go out first (their page
// caches are the warm ones).
class ReaderPool {
public:
    using Opener = std::function<std::unique_ptr<SqliteConnection>()>;
    // At most `limit` connections are lent at once, across all requests.
    ReaderPool(Opener open, size_t limit);
    ~ReaderPool();
    ReaderPool(const ReaderPool&) = delete;
    ReaderPool& operator=(const ReaderPool&) = delete;

    class Lease {
    public:
        Lease() = default;
        ~Lease();
        Lease(Lease&&) noexcept = default;
        Lease& operator=(Lease&&) = delete;

        size_t size() const { return connections_.size(); }
        SqliteConnection& operator[](size_t i) { return *connections_[i]; }
        // Ends connection i's transaction, if any, and gives it back before the others.
        void giveBack(size_t i);

    private:
        friend class ReaderPool;
        ReaderPool* pool_ = nullptr;
        std::vector<std::unique_ptr<SqliteConnection>> connections_;
    };

    // Up to `wanted` connections, fewer when others are lent; opened as needed.
    Lease borrow(size_t wanted);

private:
    void giveBack(std::unique_ptr<SqliteConnection> connection);

    Opener open_;
    size_t limit_;
    std::mutex mutex_;
    size_t lent_ = 0;
    std::vector<std::unique_ptr<SqliteConnection>> idle_;
};
