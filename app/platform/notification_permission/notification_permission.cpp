#include "platform/notification_permission/notification_permission.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>
#include <memory>
#include <qcoro/qcorosignal.h>

#include "kivo/util/log.h"

namespace {

const QString kTag = QStringLiteral("[notifications]");
NotificationPermission* installed = nullptr;

}  // namespace

NotificationPermission& NotificationPermission::instance() {
    static NotificationPermission desktop;
    return installed ? *installed : desktop;
}

void NotificationPermission::install(NotificationPermission* permission) { installed = permission; }

QCoro::Task<NotificationPermission::Status> NotificationPermission::status() {
    ++statusReads_;
    co_return co_await readStatus();
}

void NotificationPermission::openAppSettings() {
    ++settingsOpened_;
    showAppSettings();
}

QCoro::Task<NotificationPermission::Status> NotificationPermission::readStatus() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        logLine(kTag, QStringLiteral("denied: no session bus"));
        co_return Status::Denied;
    }
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("GetServerInformation"));
    auto watcher = std::make_unique<QDBusPendingCallWatcher>(bus.asyncCall(ask, 2000));
    if (!watcher->isFinished()) co_await qCoro(watcher.get(), &QDBusPendingCallWatcher::finished);
    const QDBusMessage reply = watcher->reply();
    if (reply.type() == QDBusMessage::ReplyMessage) co_return Status::Granted;
    logLine(kTag, QStringLiteral("denied: the notification service did not answer (%1)").arg(reply.errorName()));
    co_return Status::Denied;
}

void NotificationPermission::showAppSettings() {
    logLine(kTag, QStringLiteral("this desktop has no settings page for the app's notifications"));
}

QCoro::Task<bool> getPermissionStatus() {
    const NotificationPermission::Status status = co_await NotificationPermission::instance().status();
    co_return status == NotificationPermission::Status::Granted || status == NotificationPermission::Status::Limited;
}
