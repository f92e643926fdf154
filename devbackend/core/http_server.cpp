#include "core/http_server.h"

#include "core/peer_address.h"

#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

int portOf(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return -1;
}

// The library keeps no list of its connections, so they are found among the process's
// open files: the TCP sockets on the server's port. Those of requests in progress stay
// (the library writes no reply on a socket whose reading side has ended); the others
// wait for a next request and are ended, which wakes and closes them at once. They are
// told apart by the client's port alone: a match too many only keeps one waiting.
void endIdleConnections(int port, const std::multiset<int>& busyClientPorts) {
    DIR* fds = opendir("/proc/self/fd");
    if (!fds) return;
    const int own = dirfd(fds);
    while (const dirent* entry = readdir(fds)) {
        char* end = nullptr;
        const int fd = static_cast<int>(std::strtol(entry->d_name, &end, 10));
        if (*end != '\0' || fd == own) continue;
        struct stat info {};
        int type = 0, listening = 0;
        socklen_t size = sizeof type;
        if (fstat(fd, &info) != 0 || !S_ISSOCK(info.st_mode)) continue;
        if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &size) != 0 || type != SOCK_STREAM) continue;
        size = sizeof listening;
        if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 || listening) continue;
        sockaddr_storage local{}, peer{};
        socklen_t localSize = sizeof local, peerSize = sizeof peer;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0 || portOf(local) != port) continue;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0) continue;
        if (!busyClientPorts.contains(portOf(peer))) shutdown(fd, SHUT_RDWR);
    }
    closedir(fds);
}

}  // namespace

HttpServer::HttpServer() {
    // Address reuse only, so that a restart may bind while old connections linger in
    // TIME_WAIT; never port sharing.
    set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
}

HttpServer::Bound HttpServer::bindExclusively(const std::string& host, int port) {
    std::lock_guard lock(mutex_);
    if (shutDown_) return Bound::stopped;
    errno = 0;
    if (!bind_to_port(host, port)) return errno == EADDRINUSE ? Bound::portInUse : Bound::failed;
    port_ = port;
    return Bound::yes;
}

bool HttpServer::serve() { return listen_after_bind(); }

void HttpServer::shutDown() {
    std::lock_guard lock(mutex_);
    shutDown_ = true;
    // The library's own stop() does nothing until its accept loop has begun; closing
    // the listening socket ends that loop at whatever point it is, or before it starts.
    const socket_t listener = svr_sock_.exchange(INVALID_SOCKET);
    if (listener == INVALID_SOCKET) return;
    ::shutdown(listener, SHUT_RDWR);
    ::close(listener);
    endIdleConnections(port_, inProgress_);
}

bool HttpServer::requestStarts(const httplib::Request& request) {
    std::lock_guard lock(mutex_);
    if (shutDown_) return false;
    inProgress_.insert(request.remote_port);
    return true;
}

void HttpServer::requestEnds(const httplib::Request& request) {
    std::lock_guard lock(mutex_);
    if (const auto it = inProgress_.find(request.remote_port); it != inProgress_.end()) inProgress_.erase(it);
}

void HttpServer::keepLoopbackRepliesUncompressed(const httplib::Request& request) {
    if (!isLoopbackPeer(request.remote_addr)) return;
    // The library picks a reply's encoding from the request's Accept-Encoding alone, as
    // it writes the reply; handlers only see the request as const, but it is the
    // library's own mutable object for this request.
    const_cast<httplib::Request&>(request).headers.erase("Accept-Encoding");
}
