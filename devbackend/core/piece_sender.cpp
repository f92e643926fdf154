/*
 * Passes pieces from a producer to one writing thread through a bounded queue, so that the next
 * piece can be prepared during a write. One mutex and condition variable serve both sides, and
 * emptied buffers return for reuse.
 */
#include "core/piece_sender.h"

PieceSender::PieceSender(HttpReply::PieceWriter write, size_t queued)
    : write_(std::move(write)), queued_(queued), thread_([this] { run(); }) {}

PieceSender::~PieceSender() { finish(); }

bool PieceSender::send(std::string piece) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return failed_ || pieces_.size() < queued_; });
    if (failed_) return false;
    pieces_.push_back(std::move(piece));
    changed_.notify_all();
    return true;
}

std::string PieceSender::spare() {
    std::lock_guard lock(mutex_);
    if (spares_.empty()) return {};
    std::string buffer = std::move(spares_.back());
    spares_.pop_back();
    return buffer;
}

bool PieceSender::finish() {
    {
        std::lock_guard lock(mutex_);
        finishing_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
    return !failed_;
}

void PieceSender::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return finishing_ || !pieces_.empty(); });
        // Reached with an empty queue only when finishing, so queued pieces are handled first.
        if (pieces_.empty()) return;
        std::string piece = std::move(pieces_.front());
        pieces_.pop_front();
        // After a failed write, later pieces are taken off but not written.
        if (!failed_) {
            // Unlocked so that send() and spare() need not wait for the write.
            lock.unlock();
            const bool sent = write_(piece);
            lock.lock();
            if (!sent) failed_ = true;
        }
        piece.clear();
        spares_.push_back(std::move(piece));
        changed_.notify_all();
    }
}
