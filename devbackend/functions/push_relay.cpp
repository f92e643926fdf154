/*
 * Hands pushes from deliver to the thread that runs serve for the same token, through one mailbox
 * per token. A mutex guards the mailboxes, and one condition variable wakes the serving threads,
 * which then check their own mailbox. The listener number in a mailbox says who may read it: a
 * newer serve overwrites it, forget removes it, and the older loop ends when it finds a number
 * that is not its own.
 */
#include "functions/push_relay.h"

#include <QJsonDocument>
#include <chrono>
#include <vector>

void PushRelay::deliver(const QString& token, const QJsonObject& message) {
    {
        std::lock_guard lock(mutex_);
        // Tokens nobody ever reads must not grow the map without end.
        if (!boxes_.count(token) && boxes_.size() >= kTokensKept) return;
        Mailbox& box = boxes_[token];
        box.waiting.push_back(message);
        while (box.waiting.size() > kBacklog) box.waiting.pop_front();
    }
    // The threads of all tokens wait on this one variable, so notify_one could wake the wrong one.
    arrived_.notify_all();
}

void PushRelay::serve(const QString& token, const Writer& write, int keepAliveMs) {
    std::uint64_t me = 0;
    {
        std::lock_guard lock(mutex_);
        me = nextListener_++;
        boxes_[token].listener = me;
    }
    arrived_.notify_all();
    const bool listening = write(": listening\n\n");
    std::unique_lock lock(mutex_);
    while (listening && !stopping_) {
        // Looked up again in each round, as forget may have erased the mailbox while the lock was
        // released.
        Mailbox& box = boxes_[token];
        if (box.listener != me) return;
        if (!box.waiting.empty()) {
            std::vector<QJsonObject> out(box.waiting.begin(), box.waiting.end());
            box.waiting.clear();
            // A write can take long; without the lock, deliver and the other streams go on
            // meanwhile.
            lock.unlock();
            for (size_t i = 0; i < out.size(); ++i) {
                const std::string line =
                    "data: " + QJsonDocument(out[i]).toJson(QJsonDocument::Compact).toStdString() + "\n\n";
                if (!write(line)) {
                    // Not sent: kept for the next connection, in order.
                    std::lock_guard relock(mutex_);
                    Mailbox& again = boxes_[token];
                    // These go before pushes that arrived during the write. If the second of three
                    // fails, the second and third are put back.
                    again.waiting.insert(again.waiting.begin(), out.begin() + static_cast<std::ptrdiff_t>(i), out.end());
                    if (again.listener == me) again.listener = 0;
                    return;
                }
            }
            lock.lock();
            continue;
        }
        const bool woken = arrived_.wait_for(lock, std::chrono::milliseconds(keepAliveMs), [&] {
            const Mailbox& b = boxes_[token];
            return stopping_ || b.listener != me || !b.waiting.empty();
        });
        if (!woken) {
            lock.unlock();
            const bool alive = write(": keep-alive\n\n");
            lock.lock();
            if (!alive) break;
        }
    }
    // The number is cleared only if it is still this listener's, so a newer claim stays.
    if (boxes_[token].listener == me) boxes_[token].listener = 0;
}

void PushRelay::forget(const QString& token) {
    {
        std::lock_guard lock(mutex_);
        boxes_.erase(token);
    }
    arrived_.notify_all();
}

void PushRelay::stop() {
    stopping_ = true;
    arrived_.notify_all();
}
