#pragma once

#include <QJsonObject>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>

// The stand-in for the push service: a device listens on a stream under its messaging
// token; a push for that token goes out on the stream at once. Pushes for a token whose
// device is not listening are kept (at most kBacklog per token, the oldest dropped) and
// go out when it connects. One listener per token: a new connection takes over.
class PushRelay {
public:
    using Writer = std::function<bool(const std::string&)>;
    static constexpr size_t kBacklog = 20;
    static constexpr size_t kTokensKept = 1000;

    // A message is {title, body, data}.
    void deliver(const QString& token, const QJsonObject& message);
    // Writes server-sent events ("data: <message>") until the client goes, a newer
    // connection takes the token, or stop(); a comment line every keepAliveMs.
    void serve(const QString& token, const Writer& write, int keepAliveMs);
    // The device gave the token up: its waiting pushes go and its stream ends.
    void forget(const QString& token);
    void stop();

private:
    struct Mailbox {
        std::deque<QJsonObject> waiting;
        std::uint64_t listener = 0;  // 0: nobody listens
    };

    std::mutex mutex_;
    std::condition_variable arrived_;
    std::map<QString, Mailbox> boxes_;
    std::uint64_t nextListener_ = 1;
    std::atomic<bool> stopping_{false};
};
