/*
 * Runs a dbus-daemon as a child process and answers the desktop notification interface on it from
 * inside the test. The bus has to be up before a TestNotificationServer is built, because the
 * constructor connects to the address; its start() then exports the object and claims the service
 * name. Notify calls arrive through the event loop and are recorded, and click() sends signals
 * back over the same named connection.
 */
#include "private_session_bus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QStandardPaths>
#include <QVariantMap>

#include "event_loop.h"

PrivateSessionBus::~PrivateSessionBus() {
    if (!daemon_) return;
    daemon_->terminate();
    if (!daemon_->waitForFinished(3000)) daemon_->kill();
    // Collects the process after a kill; returns at once if it has already ended.
    daemon_->waitForFinished(3000);
}

bool PrivateSessionBus::start() {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (program.isEmpty() || !dir_.isValid()) return false;
    address_ = QStringLiteral("unix:path=") + dir_.filePath(QStringLiteral("bus"));
    daemon_ = std::make_unique<QProcess>();
    daemon_->setProcessChannelMode(QProcess::MergedChannels);
    // With --nofork the daemon stays this child process, so its state can be watched and
    // terminate() reaches it.
    daemon_->start(program, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                             QStringLiteral("--address=") + address_});
    if (!daemon_->waitForStarted(5000)) return false;
    // The wait ends on the socket file or on the daemon's exit, so a daemon that fails early does
    // not use up the ten seconds; the state check afterwards tells the two apart.
    return waitUntil([&] { return QFile::exists(dir_.filePath(QStringLiteral("bus"))) || daemon_->state() == QProcess::NotRunning; },
                     10000) &&
           daemon_->state() == QProcess::Running;
}

class NotificationServerObject : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    explicit NotificationServerObject(QString connectionName) : connectionName_(std::move(connectionName)) {}
    QList<TestNotificationServer::Shown> shown;

public slots:
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }
    QString GetServerInformation() { return QStringLiteral("test-notifications"); }
    uint Notify(const QString&, uint replacesId, const QString&, const QString& summary, const QString& body,
                const QStringList& actions, const QVariantMap&, int) {
        // A replacement keeps its id but is still appended: two new notifications get 1 and 2, and
        // one replacing 1 returns 1 and becomes the third entry in shown.
        const uint id = replacesId ? replacesId : ++lastId_;
        shown.append({id, summary, body, actions});
        return id;
    }
    // The entry stays in shown after the app withdraws its notification.
    void CloseNotification(uint) {}

public:
    // Kept out of the slots section, since ExportAllSlots would otherwise offer it on the bus.
    void click(uint id) {
        QDBusConnection bus(connectionName_);
        const QString path = QStringLiteral("/org/freedesktop/Notifications");
        const QString iface = QStringLiteral("org.freedesktop.Notifications");
        QDBusMessage invoked = QDBusMessage::createSignal(path, iface, QStringLiteral("ActionInvoked"));
        invoked << id << QStringLiteral("default");
        // Sent before the close, so a client that forgets a notification once closed has already
        // received the click.
        bus.send(invoked);
        QDBusMessage closed = QDBusMessage::createSignal(path, iface, QStringLiteral("NotificationClosed"));
        closed << id << uint(2);
        bus.send(closed);
    }

private:
    QString connectionName_;
    uint lastId_ = 0;
};

TestNotificationServer::TestNotificationServer(const QString& busAddress)
    : connectionName_(QStringLiteral("test-notification-server")) {
    // The result is not checked here; a failed connection shows up as false from start().
    QDBusConnection::connectToBus(busAddress, connectionName_);
    object_ = std::make_unique<NotificationServerObject>(connectionName_);
}

TestNotificationServer::~TestNotificationServer() {
    QDBusConnection bus(connectionName_);
    bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
    bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    // Destroyed only after it has left the bus; the connection name is released last because the
    // lookups above need it.
    object_.reset();
    QDBusConnection::disconnectFromBus(connectionName_);
}

bool TestNotificationServer::start() {
    QDBusConnection bus(connectionName_);
    // The object is exported before the name is claimed, so a client that sees the name finds the
    // object in place.
    return bus.isConnected() &&
           bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), object_.get(),
                              QDBusConnection::ExportAllSlots) &&
           bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
}

QList<TestNotificationServer::Shown> TestNotificationServer::shown() const { return object_->shown; }

void TestNotificationServer::click(uint id) { object_->click(id); }

#include "private_session_bus.moc"
