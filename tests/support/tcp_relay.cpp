/*
 * Copies bytes between each accepted client and a backend socket on loopback, through buffers a
 * test can stall or empty. Socket handlers record bytes and state changes in a Link, then call
 * pump(), which decides what moves on. The client's bytes are also logged per link, and that log
 * feeds both the marker searches and the request list. listen() must succeed before port() and
 * baseUrl() mean anything.
 */
#include "tcp_relay.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>

// One relayed connection: what each side sent that the other has not been given yet.
struct TcpRelay::Link {
    QTcpSocket* client = nullptr;
    QTcpSocket* upstream = nullptr;
    QByteArray toUpstream, toClient;
    bool upstreamReady = false;
    bool clientClosed = false, upstreamClosed = false;
    bool repliesHeld = false;
    bool replyDropped = false;  // the reply, when it comes, is thrown away and the link closed
    bool dead = false;  // cut: takes bytes from both sides and passes on nothing, ever
    QByteArray sent;  // everything the client sent, for the request log
    // Offset in `sent` where the next request head starts; it can lie past the end of `sent` while
    // a body is still arriving.
    qsizetype parsedUpTo = 0;
};

TcpRelay::TcpRelay(quint16 targetPort, QObject* parent)
    : QObject(parent), targetPort_(targetPort), server_(new QTcpServer(this)) {
    connect(server_, &QTcpServer::newConnection, this, &TcpRelay::accept);
}

// Defined here because destroying the unique_ptrs in links_ needs the complete Link type, which
// the header only declares.
TcpRelay::~TcpRelay() = default;

bool TcpRelay::listen() { return server_->listen(QHostAddress::LocalHost, 0); }

quint16 TcpRelay::port() const { return server_->serverPort(); }

QString TcpRelay::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

void TcpRelay::cutSilently() {
    cut_ = true;
    for (auto& link : links_) link->dead = true;
}

void TcpRelay::restore() { cut_ = false; }

void TcpRelay::holdRepliesToRequestContaining(const QByteArray& marker) { holdMarker_ = marker; }

void TcpRelay::releaseHeldReplies() {
    // Also forgets a marker that no request has matched yet, so a later request is not held.
    holdMarker_.clear();
    for (auto& link : links_) {
        link->repliesHeld = false;
        pump(*link);
    }
}

void TcpRelay::dropRepliesToRequestsContaining(const QByteArray& marker, int times) { drops_.append({marker, times}); }

bool TcpRelay::holdingReplies() const {
    for (const auto& link : links_)
        if (link->repliesHeld) return true;
    return false;
}

void TcpRelay::accept() {
    while (QTcpSocket* client = server_->nextPendingConnection()) {
        client->setParent(this);
        auto owned = std::make_unique<Link>();
        Link* link = owned.get();
        // Links stay in links_ for the relay's life, and the unique_ptr keeps their address when
        // the vector grows, so the handlers below can capture the raw pointer.
        links_.push_back(std::move(owned));
        link->client = client;
        link->dead = cut_;
        link->upstream = new QTcpSocket(this);
        connect(link->upstream, &QTcpSocket::connected, this, [this, link] {
            link->upstreamReady = true;
            pump(*link);
        });
        connect(client, &QTcpSocket::readyRead, this, [this, link] {
            const QByteArray bytes = link->client->readAll();
            link->sent += bytes;
            link->toUpstream += bytes;
            readRequestHeads(*link);
            // Reaches back one marker length before the new bytes, to find a marker split between
            // two reads: with 40 bytes logged earlier and a 6-byte marker, the search starts at
            // 34.
            const qsizetype from = std::max<qsizetype>(0, link->sent.size() - bytes.size() - holdMarker_.size());
            if (!holdMarker_.isEmpty() && link->sent.indexOf(holdMarker_, from) >= 0) {
                link->repliesHeld = true;
                // One connection uses up the marker; later ones with the same bytes are not held.
                holdMarker_.clear();
            }
            for (auto& [marker, left] : drops_) {
                const qsizetype dropFrom = std::max<qsizetype>(0, link->sent.size() - bytes.size() - marker.size());
                // A link already due to be dropped is skipped, so it takes one from a single
                // marker's count even if several match.
                if (left <= 0 || link->replyDropped || link->sent.indexOf(marker, dropFrom) < 0) continue;
                link->replyDropped = true;
                --left;
            }
            pump(*link);
        });
        connect(link->upstream, &QTcpSocket::readyRead, this, [this, link] {
            link->toClient += link->upstream->readAll();
            if (link->replyDropped && !link->dead) {
                // The request has landed: its answer is lost with the link.
                link->dead = true;
                ++droppedReplies_;
                link->client->abort();
                // Not from within its own signal.
                QMetaObject::invokeMethod(link->upstream, &QTcpSocket::abort, Qt::QueuedConnection);
            }
            pump(*link);
        });
        connect(client, &QTcpSocket::disconnected, this, [this, link] {
            link->clientClosed = true;
            pump(*link);
        });
        connect(link->upstream, &QTcpSocket::disconnected, this, [this, link] {
            // Collects the last bytes before the close is recorded, so that pump() writes them
            // ahead of closing the client.
            link->toClient += link->upstream->readAll();
            link->upstreamClosed = true;
            pump(*link);
        });
        connect(link->upstream, &QTcpSocket::errorOccurred, this, [this, link] {
            // Past this check the backend was never reached; marking it closed makes pump() close
            // the client too.
            if (link->upstreamReady) return;  // a connected socket also reports its close
            link->upstreamClosed = true;
            pump(*link);
        });
        link->upstream->connectToHost(QHostAddress::LocalHost, targetPort_);
    }
}

void TcpRelay::pump(Link& link) {
    if (link.dead) {
        link.toUpstream.clear();
        link.toClient.clear();
        return;
    }
    // Until the upstream connects, requests wait in the buffer, even if the client has already
    // closed. disconnectFromHost() sends pending writes before it closes.
    if (link.upstreamReady) {
        if (!link.toUpstream.isEmpty()) link.upstream->write(std::exchange(link.toUpstream, {}));
        if (link.clientClosed) link.upstream->disconnectFromHost();
    }
    // Comes before the close below as well: a held client sees neither the reply nor the backend's
    // close until release.
    if (link.repliesHeld) return;
    if (!link.toClient.isEmpty() && link.client->state() == QAbstractSocket::ConnectedState)
        link.client->write(std::exchange(link.toClient, {}));
    if (link.upstreamClosed) link.client->disconnectFromHost();
}

void TcpRelay::readRequestHeads(Link& link) {
    const QByteArray& log = link.sent;
    for (;;) {
        // No match means the head is incomplete or the body is still due; parsing resumes on the
        // next read.
        const qsizetype end = log.indexOf("\r\n\r\n", link.parsedUpTo);
        if (end < 0) return;
        const QList<QByteArray> lines = log.mid(link.parsedUpTo, end - link.parsedUpTo).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        Request request{first.value(0), first.value(1), {}};
        qsizetype bodyLength = 0;
        for (const QByteArray& raw : lines.mid(1)) {
            const QByteArray header = raw.trimmed();
            const qsizetype colon = header.indexOf(':');
            const QByteArray name = header.left(colon).trimmed().toLower();
            const QByteArray value = header.mid(colon + 1).trimmed();
            if (name == "authorization" && value.startsWith("Bearer ")) request.bearer = value.mid(7);
            if (name == "content-length") bodyLength = value.toLongLong();
        }
        requests_ << request;
        // Skips the blank line and the body, so body text is not taken for a head: a head ending
        // at 96 with a 20-byte body puts the next one at 120.
        link.parsedUpTo = end + 4 + bodyLength;
    }
}

QString tokenSubject(const QByteArray& token) {
    const QList<QByteArray> parts = token.split('.');
    // Anything but three dot-separated parts gives an empty string, as does a payload that is not
    // a JSON object.
    if (parts.size() != 3) return {};
    const QByteArray payload =
        QByteArray::fromBase64(parts[1], QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    return QJsonDocument::fromJson(payload).object().value(QStringLiteral("sub")).toString();
}
