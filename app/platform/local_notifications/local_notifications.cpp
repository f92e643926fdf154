/*
 * Posts notifications over D-Bus and turns the service's signals back into taps that carry the
 * app's payload. initialize() subscribes to the signals; show() sends the message and, from the
 * reply, learns the id the service chose, under which the payload is stored. Signals name that id,
 * so onActionInvoked() looks the payload up by it and onClosed() drops it. A tap can overtake the
 * reply to show(), and earlyTaps_ bridges that gap.
 */
#include "platform/local_notifications/local_notifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QVariantMap>
#include <memory>
#include <qcoro/qcorosignal.h>
#include <stdexcept>

#include "kivo/util/log.h"

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kTag = QStringLiteral("[notifications]");
constexpr int kCallTimeoutMs = 2000;

LocalNotifications* installed = nullptr;

// Takes the connection and message by value, since the coroutine may suspend after the caller's
// temporaries are gone. Errors and timeouts come back as a message of another type, not as an
// exception, so callers check the type.
QCoro::Task<QDBusMessage> callService(QDBusConnection bus, QDBusMessage call) {
    auto watcher = std::make_unique<QDBusPendingCallWatcher>(bus.asyncCall(call, kCallTimeoutMs));
    if (!watcher->isFinished()) co_await qCoro(watcher.get(), &QDBusPendingCallWatcher::finished);
    co_return watcher->reply();
}

}  // namespace

QDBusConnection LocalNotifications::bus() const {
    return busName_.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(busName_);
}

LocalNotifications::LocalNotifications(QString busAddress, QObject* parent) : QObject(parent) {
    if (busAddress.isEmpty()) return;
    static int connections = 0;
    // Qt looks connections up by name, so a running number keeps two instances apart: the first
    // gets dovra-notifications-1, the second dovra-notifications-2.
    busName_ = QStringLiteral("dovra-notifications-%1").arg(++connections);
    QDBusConnection::connectToBus(busAddress, busName_);
}

LocalNotifications::~LocalNotifications() {
    // Only a connection opened by this object is closed; the session bus is shared with the rest
    // of the process.
    if (!busName_.isEmpty()) QDBusConnection::disconnectFromBus(busName_);
}

QCoro::Task<bool> LocalNotifications::serviceAvailable() {
    if (!bus().isConnected()) co_return false;
    const QDBusMessage reply = co_await callService(
        bus(), QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("GetServerInformation")));
    // Any answer other than a normal reply, including none within kCallTimeoutMs, counts as
    // unavailable.
    co_return reply.type() == QDBusMessage::ReplyMessage;
}

LocalNotifications& LocalNotifications::instance() {
    static LocalNotifications desktop;
    return installed ? *installed : desktop;
}

void LocalNotifications::install(LocalNotifications* notifications) { installed = notifications; }

QCoro::Task<bool> LocalNotifications::initialize() {
    QDBusConnection bus = this->bus();
    if (!bus.isConnected()) co_return false;
    if (!listening_) {
        bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this, SLOT(onActionInvoked(uint, QString)));
        bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this, SLOT(onClosed(uint, uint)));
        // Set before the service has answered, so a call repeated after a false result asks again
        // without subscribing anew.
        listening_ = true;
    }
    const QDBusMessage reply =
        co_await callService(bus, QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("GetCapabilities")));
    co_return reply.type() == QDBusMessage::ReplyMessage;
}

QCoro::Task<void> LocalNotifications::show(int id, QString title, QString body, QString payload) {
    // An id of ours not seen before sends 0, which requests a new notification. If show(7, ...) is
    // answered with 42, the next show(7, ...) sends 42 and replaces it. The final -1 leaves the
    // display time to the service.
    QDBusMessage notify = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // The "default" action is what the desktop runs when the notification itself is clicked.
    notify << QStringLiteral("Dovra") << serverIdByOurs_.value(id, 0u) << QString() << title << body
           << QStringList{QStringLiteral("default"), title} << QVariantMap() << -1;
    const QDBusMessage reply = co_await callService(bus(), notify);
    // Posting does not depend on initialize(), but without it no tap is heard.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        throw std::runtime_error(("the notification service refused it: " + reply.errorName()).toStdString());
    }
    const uint serverId = reply.arguments().constFirst().toUInt();
    serverIdByOurs_.insert(id, serverId);
    // Stored before the early-tap check below; from here on, onActionInvoked() finds the payload
    // itself.
    payloadByServerId_.insert(serverId, payload);
    // Clicked before this reply was read: the tap came first on the bus.
    if (earlyTaps_.removeOne(serverId)) emit tapped(payload);
}

void LocalNotifications::onActionInvoked(uint serverId, const QString& actionKey) {
    if (actionKey != u"default") return;
    const auto it = payloadByServerId_.constFind(serverId);
    if (it == payloadByServerId_.constEnd()) {
        // Ours before show() has read the service's reply, or another program's (taps
        // reach every listener on the bus): kept a little while, a few at most.
        earlyTaps_.append(serverId);
        // With 16 ids kept, the seventeenth pushes out the oldest, so other programs' taps cannot
        // make the list grow without end.
        if (earlyTaps_.size() > kEarlyTapsKept) earlyTaps_.removeFirst();
        return;
    }
    logLine(kTag, QStringLiteral("tapped"));
    emit tapped(it.value());
}

// Closes of other programs' notifications arrive here too and remove nothing unless the id is
// known. The entry in serverIdByOurs_ stays.
void LocalNotifications::onClosed(uint serverId, uint) {
    // The tap comes before the close, so the payload is no longer needed.
    payloadByServerId_.remove(serverId);
}

QCoro::Task<bool> RecordingLocalNotifications::initialize() {
    ++initializations_;
    co_return true;
}

QCoro::Task<void> RecordingLocalNotifications::show(int id, QString title, QString body, QString payload) {
    shown_.append({id, std::move(title), std::move(body), std::move(payload)});
    co_return;
}
