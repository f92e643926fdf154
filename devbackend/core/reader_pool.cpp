/*
 * Lends connections through a Lease whose destructor returns them, reusing idle ones from the back
 * before opening more. lent_ counts those granted, including ones still being opened.
 */
#include "core/reader_pool.h"

ReaderPool::ReaderPool(Opener open, size_t limit) : open_(std::move(open)), limit_(limit) {}

ReaderPool::~ReaderPool() = default;

ReaderPool::Lease ReaderPool::borrow(size_t wanted) {
    Lease lease;
    lease.pool_ = this;
    size_t opened = 0;
    {
        std::lock_guard lock(mutex_);
        // With a limit of 4 and 3 lent, a request for 3 gets 1; at the limit it gets an empty
        // lease instead of waiting.
        const size_t granted = std::min(wanted, limit_ - std::min(limit_, lent_));
        lent_ += granted;
        for (; lease.connections_.size() < granted && !idle_.empty(); idle_.pop_back())
            lease.connections_.push_back(std::move(idle_.back()));
        opened = granted - lease.connections_.size();
    }
    try {
        for (; opened > 0; --opened) lease.connections_.push_back(open_());
    } catch (...) {
        std::lock_guard lock(mutex_);
        // Takes back only the places never opened; the lease's destructor returns the rest.
        lent_ -= opened;
        throw;
    }
    return lease;
}

void ReaderPool::giveBack(std::unique_ptr<SqliteConnection> connection) {
    bool reusable = connection != nullptr;
    // Autocommit is off while a transaction is open; a connection that can't roll back is not
    // kept.
    if (reusable && !sqlite3_get_autocommit(connection->handle())) {
        try {
            connection->exec("ROLLBACK");
        } catch (const SqliteError&) {
            reusable = false;
        }
    }
    std::lock_guard lock(mutex_);
    --lent_;
    if (reusable) idle_.push_back(std::move(connection));
}

ReaderPool::Lease::~Lease() {
    for (size_t i = 0; i < connections_.size(); ++i) giveBack(i);
}

void ReaderPool::Lease::giveBack(size_t i) {
    if (!pool_ || !connections_[i]) return;
    pool_->giveBack(std::move(connections_[i]));
}
