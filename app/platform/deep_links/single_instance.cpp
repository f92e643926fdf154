/*
 * Carries links from one process to another over a local socket, as UTF-8 lines with an empty line
 * as the end mark. The sender connects, writes and waits with blocking calls; the receiver works
 * from signals and emits linkReceived for the lines as they arrive. A hand-over that finds nobody
 * returns false, which leaves listen as the next step.
 */
#include "platform/deep_links/single_instance.h"

#include <QCryptographicHash>
#include <QLocalSocket>

#include "kivo/util/log.h"
#include "platform/app_directories/app_directories.h"

namespace {

const QString kTag = QStringLiteral("[deeplink]");

}  // namespace

SingleInstance::SingleInstance(QString serverName, QObject* parent)
    : QObject(parent), serverName_(std::move(serverName)) {
    // Must be set before listen, since the options are applied when the socket is created.
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::acceptConnection);
}

SingleInstance::~SingleInstance() {
    server_.close();
}

QString SingleInstance::defaultServerName() {
    const QByteArray root = AppDirectories::root().toUtf8();
    // 16 hex digits are the first 64 bits of the digest: the same folder gives the same name, and
    // the name stays short however long the path is.
    return QStringLiteral("dovra-") +
           QString::fromLatin1(QCryptographicHash::hash(root, QCryptographicHash::Sha256).toHex().left(16));
}

bool SingleInstance::handOverToRunningInstance(const QStringList& links, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (!socket.waitForConnected(timeoutMs)) return false;
    for (const QString& link : links) socket.write(link.toUtf8() + '\n');
    socket.write("\n");  // an empty line ends the hand-over
    socket.flush();
    // The blocking waits push the bytes out without an event loop. timeoutMs counts for one wait,
    // not for the whole hand-over, and a failed wait ends the loop.
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(timeoutMs)) {
    }
    socket.disconnectFromServer();
    // The state is checked because the disconnect may already be complete, and Qt does not allow
    // waiting for it on an unconnected socket.
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(timeoutMs);
    return true;
}

bool SingleInstance::listen() {
    // Ask first: listening with access options replaces a socket file that is in use.
    QLocalSocket probe;
    // The probe sends nothing, so the running instance emits no linkReceived for it.
    probe.connectToServer(serverName_);
    if (probe.waitForConnected(500)) return false;  // another instance is running
    // A socket file without a server behind it is left over from a crash.
    QLocalServer::removeServer(serverName_);
    if (server_.listen(serverName_)) return true;
    logLine(kTag, QStringLiteral("cannot listen for links: ") + server_.errorString());
    return false;
}

void SingleInstance::acceptConnection() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // A line may arrive in pieces; an unfinished one stays buffered until a later
            // readyRead brings its newline.
            while (socket->canReadLine()) {
                const QByteArray line = socket->readLine(kMaxLinkBytes + 2).trimmed();
                if (line.isEmpty()) {
                    socket->disconnectFromServer();
                    return;
                }
                emit linkReceived(QString::fromUtf8(line));
            }
            // What is left after the loop has no newline yet. More than 8192 such bytes end the
            // connection, so a line without an end cannot grow the buffer forever.
            if (socket->bytesAvailable() > kMaxLinkBytes) {
                logLine(kTag, QStringLiteral("dropped an overlong link"));
                socket->abort();
            }
        });
    }
}
