#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "core/http_reply.h"
#include "core/json_text.h"

// Sends the pieces of a long reply on a thread of its own while the next ones are
// written: copying a piece out to the client then overlaps reading the next rows,
// rather than each waiting for the other. At most `queued` pieces wait, so a client
// that reads slowly holds back the writing instead of filling memory.
class ChunkSender {
public:
    explicit ChunkSender(HttpReply::PieceWriter write, size_t queued = 4);
    // Waits for the pieces already queued.
    ~ChunkSender();
    ChunkSender(const ChunkSender&) = delete;
    ChunkSender& operator=(const ChunkSender&) = delete;

    // Queues a piece; false once the client has stopped listening.
    bool send(JsonText piece);
    // A buffer already sent, emptied, to write the next piece into; empty when none is.
    JsonText spare();
    // Waits until every queued piece has gone out; whether all did.
    bool finish();

private:
    void run();

    HttpReply::PieceWriter write_;
    size_t queued_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<JsonText> pieces_;
    std::vector<JsonText> spares_;
    bool finishing_ = false;
    bool failed_ = false;
    std::thread thread_;
};
