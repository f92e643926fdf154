#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

#include "services/notification_capture/capture_app.h"

// One payment notification read from another app, waiting for the user.
struct CapturedNotification {
    QString key;
    QString package;
    QString title;
    QString text;
};

// Capture of the payment notifications that bank and e-wallet apps post. Reading other
// apps' notifications needs a listener this desktop does not have, so every question to
// the device answers nothing: access is never granted, nothing is ever captured and the
// backend is never called. The set-up page and the home banner are built against it.
class NotificationCaptureService : public QObject {
    Q_OBJECT
public:
    static NotificationCaptureService& instance();

    // Start-up and every return to the foreground; nothing to pick up here.
    QCoro::Task<void> start();

    // The apps offered: the remote list "notificationCaptureApps", else the built-in one.
    QList<CaptureApp> apps() const { return _configuredApps(); }
    QCoro::Task<bool> isPermissionGranted();
    // The offered apps that are installed; without the device's answer, all of them.
    QCoro::Task<QList<CaptureApp>> installedApps();
    // Icons by package; none without the device's answer.
    QCoro::Task<QHash<QString, QByteArray>> appIcons(QList<QString> packages);
    void openPermissionSettings() {}
    // Starts capture for the wallet; captures waiting for another wallet are dropped.
    QCoro::Task<void> connect(qint64 walletId);
    QCoro::Task<void> disconnect();
    void clearAll();

    const QList<CapturedNotification>& pendingCaptures() const { return pendingCaptures_; }

signals:
    void pendingCapturesChanged();

private:
    NotificationCaptureService() = default;
    QList<CaptureApp> _configuredApps() const;
    void setPending(QList<CapturedNotification> captures);

    QList<CapturedNotification> pendingCaptures_;
};
