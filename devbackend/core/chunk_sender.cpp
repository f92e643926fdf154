/*
 * Hands pieces from the writing side to the sending thread through a bounded queue and keeps the
 * emptied buffers for reuse. One condition variable wakes both sides, hence notify_all.
 */
#include "core/chunk_sender.h"

// thread_ is declared last, so run() starts when the other members already exist.
ChunkSender::ChunkSender(HttpReply::PieceWriter write, size_t queued)
    : write_(std::move(write)), queued_(queued), thread_([this] { run(); }) {}

ChunkSender::~ChunkSender() { finish(); }

bool ChunkSender::send(JsonText piece) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return failed_ || pieces_.size() < queued_; });
    if (failed_) return false;
    pieces_.push_back(std::move(piece));
    changed_.notify_all();
    return true;
}

JsonText ChunkSender::spare() {
    std::lock_guard lock(mutex_);
    if (spares_.empty()) return {};
    JsonText buffer = std::move(spares_.back());
    spares_.pop_back();
    return buffer;
}

bool ChunkSender::finish() {
    {
        std::lock_guard lock(mutex_);
        finishing_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
    return !failed_;
}

void ChunkSender::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return finishing_ || !pieces_.empty(); });
        if (pieces_.empty()) return;
        JsonText piece = std::move(pieces_.front());
        pieces_.pop_front();
        // After a failed write the queue is still emptied, unsent, so finish() can return.
        if (!failed_) {
            // Unlocked during the write, so send() can queue more meanwhile.
            lock.unlock();
            const bool sent = write_(std::string_view(piece.data(), piece.size()));
            lock.lock();
            if (!sent) failed_ = true;
        }
        piece.clear();
        spares_.push_back(std::move(piece));
        changed_.notify_all();
    }
}
