#include "platform/widget_store/widget_reload_channel.h"

#include <QLocalSocket>

namespace WidgetReloadChannel {

void send(const QString& socketPath, const QString& kind) {
    QLocalSocket socket;
    socket.connectToServer(socketPath, QIODevice::WriteOnly);
    // A local connect answers at once; a host that is not there is not waited for.
    if (!socket.waitForConnected(50)) return;
    socket.write(kind.toUtf8() + '\n');
    socket.waitForBytesWritten(50);
    socket.disconnectFromServer();
}

}  // namespace WidgetReloadChannel
