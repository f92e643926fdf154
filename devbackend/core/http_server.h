#pragma once

#include <httplib.h>

#include <mutex>
#include <set>
#include <string>

// The backend's HTTP server. It owns its port: the library's default options would let
// a second server listen on the same port, and the kernel would then split the clients
// between two backends with different databases and secrets. And it stops at once,
// from any thread and at any time, without waiting for idle connections to time out.
class HttpServer : public httplib::Server {
public:
    HttpServer();

    enum class Bound { yes, portInUse, failed, stopped };
    // Binds the port for this server alone (not when shutDown() came first).
    Bound bindExclusively(const std::string& host, int port);
    // Serves after a successful bind until shutDown().
    bool serve();
    // Stops accepting and ends the connections that wait for a next request; requests
    // in progress still finish and their replies are still written.
    void shutDown();

    // A request is in progress from its start (call this first in the pre-routing
    // handler) to its written reply (call requestEnds in the logger). False once the
    // server is shutting down: the request is then to be refused without running.
    bool requestStarts(const httplib::Request& request);
    void requestEnds(const httplib::Request& request);
    // A client on this machine's loopback gets its replies uncompressed, whatever
    // encodings it accepts: there the bytes cost nothing to move, and compressing a
    // long list took longer than reading it. Other clients get what they ask for.
    // Call it in the pre-routing handler.
    static void keepLoopbackRepliesUncompressed(const httplib::Request& request);

private:
    std::mutex mutex_;
    bool shutDown_ = false;
    int port_ = 0;
    std::multiset<int> inProgress_;  // the clients' ports of the requests in progress
};
