/*
 * Collects each connection's bytes until the blank line that ends a request head, then counts the
 * request and either answers it or queues its socket. Everything runs in socket signals, so the
 * thread's event loop must be running. Status and body are read when the answer is written: a
 * respond() made during a hold also changes the answers already waiting.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

// A one-route HTTP server on loopback for tests: answers every request with the set
// status and body, or holds the answers back until release().
class TinyHttpServer {
public:
    TinyHttpServer() {
        // Port 0 lets the system pick a free port, which url() then reports.
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { onRead(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QString url(const QString& path = QStringLiteral("/config")) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
    }
    void respond(int status, const QByteArray& body) {
        status_ = status;
        body_ = body;
    }
    void hold() { holding_ = true; }
    void release() {
        holding_ = false;
        for (const QPointer<QTcpSocket>& socket : waiting_) {
            // The pointer is null if the client disconnected during the hold and its socket was
            // deleted.
            if (socket) answer(socket);
        }
        waiting_.clear();
    }
    int requestCount() const { return requests_; }
    QByteArray lastRequest() const { return lastRequest_; }

private:
    void onRead(QTcpSocket* socket) {
        QByteArray& buffer = buffers_[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n")) return;
        // Counted before the hold check, so a test can see a held request arrive.
        ++requests_;
        lastRequest_ = buffer;
        // Ends the life of the `buffer` reference, so the copy above has to come first.
        buffers_.remove(socket);
        if (holding_) {
            waiting_.append(socket);
        } else {
            answer(socket);
        }
    }
    void answer(QTcpSocket* socket) {
        socket->write("HTTP/1.1 " + QByteArray::number(status_) + " X\r\nContent-Type: application/json\r\n" +
                      "Content-Length: " + QByteArray::number(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_);
        // Closes once the pending answer is written, as the Connection header announces.
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    int status_ = 200;
    QByteArray body_ = "{}";
    bool holding_ = false;
    int requests_ = 0;
    QByteArray lastRequest_;
    QHash<QTcpSocket*, QByteArray> buffers_;
    QList<QPointer<QTcpSocket>> waiting_;
};
