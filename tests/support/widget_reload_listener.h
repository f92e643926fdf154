#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>

#include "platform/widget_store/widget_store.h"

// Stands in for the widget host: listens on the widget store's reload socket and keeps
// every line the app sends ("DovraIslandWidget\n", ...).
class WidgetReloadListener {
public:
    // False when the socket could not be taken.
    bool listen() {
        if (!host_.listen(WidgetStore::instance().reloadSocketPath())) return false;
        QObject::connect(&host_, &QLocalServer::newConnection, [this] {
            QLocalSocket* socket = host_.nextPendingConnection();
            QObject::connect(socket, &QLocalSocket::readyRead, [this, socket] { lines_ += socket->readAll(); });
        });
        return true;
    }
    const QByteArray& lines() const { return lines_; }

private:
    QLocalServer host_;
    QByteArray lines_;
};
