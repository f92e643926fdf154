#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <mutex>
#include <optional>
#include <vector>

// Faults that tests ask for through the admin endpoint: a forced status (with a body of
// the test's, to script a reply), a delay, a stream cut after some bytes, or malformed UTF-8 in a stream, for requests whose path
// starts with a given prefix (and, when given, of one method).
class FaultInjector {
public:
    struct Fault {
        QString pathPrefix;
        QString method;            // empty: every method
        int status = 0;            // 0: no forced status
        int delayMs = 0;
        int cutAfterBytes = -1;    // -1: no cut
        bool malformedUtf8 = false;
        int times = -1;            // how many requests it applies to; -1: until cleared
        int skip = 0;              // how many matching requests pass untouched first
        // With a status: the body answered in place of the service's (a scripted reply).
        std::optional<QByteArray> body;
        std::string contentType = "application/json";
    };

    void add(const Fault& fault);
    void clear();
    // The fault for a request to this path, counting it as used: forStream picks the
    // faults that act on a stream's bytes, otherwise those that act on the request.
    std::optional<Fault> take(const QString& path, bool forStream, const QString& method = {});

private:
    std::mutex mutex_;
    std::vector<Fault> faults_;
};

// Wraps a stream's writes so that an injected cut or malformed bytes take effect.
class FaultyWriter {
public:
    FaultyWriter(std::optional<FaultInjector::Fault> fault) : fault_(std::move(fault)) {}
    // The bytes to send now, or nothing when the stream must be cut here.
    std::optional<std::string> filter(const std::string& bytes);

private:
    std::optional<FaultInjector::Fault> fault_;
    long sent_ = 0;
    bool corrupted_ = false;
};
