#include "platform/widget_store/widget_reload_channel.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocalSocket>
#include <QMetaObject>
#include <QStringList>

namespace WidgetReloadChannel {

namespace {

// The requests to one socket path: at most one connection at a time, carrying every
// kind asked for since it was opened (a kind asked for twice is drawn once). Nothing
// here waits, so a slow or absent widget host never holds up the caller, and a host
// slow to accept gets one connection, not one per request.
struct Outbox {
    QStringList pendingKinds;
    bool connecting = false;  // a connection is scheduled, opening or open
};

QHash<QString, Outbox>& outboxes() {
    static QHash<QString, Outbox> byPath;
    return byPath;
}

void openConnection(const QString& socketPath);

void connectionEnded(const QString& socketPath) {
    Outbox& outbox = outboxes()[socketPath];
    outbox.connecting = false;
    if (!outbox.pendingKinds.isEmpty()) {
        outbox.connecting = true;
        openConnection(socketPath);
    }
}

void openConnection(const QString& socketPath) {
    auto* socket = new QLocalSocket;
    QObject::connect(socket, &QLocalSocket::connected, socket, [socket, socketPath] {
        Outbox& outbox = outboxes()[socketPath];
        socket->write(outbox.pendingKinds.join(u'\n').toUtf8() + '\n');
        outbox.pendingKinds.clear();
        socket->disconnectFromServer();  // after the lines are written
    });
    // A connection that never came up means nobody listens: what was asked for is
    // dropped, as the host reads the store when it starts.
    QObject::connect(socket, &QLocalSocket::errorOccurred, socket, [socket, socketPath] {
        if (socket->state() == QLocalSocket::ConnectingState) outboxes()[socketPath].pendingKinds.clear();
    });
    QObject::connect(socket, &QLocalSocket::stateChanged, socket, [socket, socketPath](QLocalSocket::LocalSocketState state) {
        if (state != QLocalSocket::UnconnectedState) return;
        socket->deleteLater();
        connectionEnded(socketPath);
    });
    socket->connectToServer(socketPath, QIODevice::WriteOnly);
}

void request(const QString& socketPath, const QString& kind) {
    Outbox& outbox = outboxes()[socketPath];
    if (!outbox.pendingKinds.contains(kind)) outbox.pendingKinds.append(kind);
    if (outbox.connecting) return;
    // Opened on the next turn of the event loop, so that what is asked for together
    // (a write reloads several kinds) travels on one connection.
    outbox.connecting = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [socketPath] { openConnection(socketPath); },
                              Qt::QueuedConnection);
}

}  // namespace

void send(const QString& socketPath, const QString& kind) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;  // no event loop to carry the request: the host reads the store when it starts
    // The sockets live on the application's thread, whose event loop moves them along.
    QMetaObject::invokeMethod(app, [socketPath, kind] { request(socketPath, kind); });
}

}  // namespace WidgetReloadChannel
