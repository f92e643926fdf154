#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class QTcpServer;

// A loopback TCP relay in front of a backend, under the test's control. It can cut the
// network silently, as a dropped link does: the connections open at the cut, and those
// made during it, carry nothing more, for good, and nothing is closed or reset; once
// restored, new connections work again. It can also hold the replies of a single
// connection, and it keeps the heads of the HTTP requests that went through it.
// Runs on the thread's event loop.
class TcpRelay : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        QByteArray bearer;  // the token of the Authorization header, if any
    };

    explicit TcpRelay(quint16 targetPort, QObject* parent = nullptr);
    ~TcpRelay() override;

    bool listen();
    quint16 port() const;
    QString baseUrl() const;

    void cutSilently();
    void restore();
    // The replies on the connection whose request next contains `marker` are held until
    // releaseHeldReplies(); the request itself goes on.
    void holdRepliesToRequestContaining(const QByteArray& marker);
    void releaseHeldReplies();
    bool holdingReplies() const;
    // The next `times` connections whose request contains `marker` (in its head or
    // body) lose the link once the backend has answered: the request lands, its reply
    // never arrives and the connection closes, as a link that drops at that moment
    // does. Several markers may be set at once.
    void dropRepliesToRequestsContaining(const QByteArray& marker, int times);
    // How many replies were dropped so far.
    int droppedReplies() const { return droppedReplies_; }

    // The requests sent through the relay so far, in the order they came.
    const QList<Request>& requests() const { return requests_; }

    // New connections go to this port from now on (a backend started again elsewhere).
    void retarget(quint16 targetPort) { targetPort_ = targetPort; }

private:
    struct Link;
    void accept();
    void pump(Link& link);
    void readRequestHeads(Link& link);

    quint16 targetPort_;
    QTcpServer* server_;
    std::vector<std::unique_ptr<Link>> links_;
    bool cut_ = false;
    QByteArray holdMarker_;
    QList<QPair<QByteArray, int>> drops_;  // marker, connections still to drop
    int droppedReplies_ = 0;
    QList<Request> requests_;
};

// The user id ("sub") a session token names, read without checking it.
QString tokenSubject(const QByteArray& token);
