#include "services/notification_capture/notification_capture_service.h"

#include "platform/remote_config/remote_config_util.h"

NotificationCaptureService& NotificationCaptureService::instance() {
    static NotificationCaptureService service;
    return service;
}

QCoro::Task<void> NotificationCaptureService::start() { co_return; }

QList<CaptureApp> NotificationCaptureService::_configuredApps() const {
    return captureAppsFrom(getRemoteConfigString(QStringLiteral("notificationCaptureApps")));
}

QCoro::Task<bool> NotificationCaptureService::isPermissionGranted() { co_return false; }

QCoro::Task<QList<CaptureApp>> NotificationCaptureService::installedApps() { co_return apps(); }

QCoro::Task<QHash<QString, QByteArray>> NotificationCaptureService::appIcons(QList<QString>) {
    co_return QHash<QString, QByteArray>();
}

QCoro::Task<void> NotificationCaptureService::connect(qint64) {
    // Captures of another wallet are dropped; with no listener nothing new arrives.
    setPending({});
    co_return;
}

QCoro::Task<void> NotificationCaptureService::disconnect() {
    clearAll();
    co_return;
}

void NotificationCaptureService::clearAll() { setPending({}); }

void NotificationCaptureService::setPending(QList<CapturedNotification> captures) {
    pendingCaptures_ = std::move(captures);
    emit pendingCapturesChanged();
}
