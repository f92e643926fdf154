#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

#include "services/notification_capture/capture_app.h"
#include "services/notification_capture/captured_notification.h"

// Capture of the payment notifications that bank and e-wallet apps post. Reading other
// apps' notifications needs a listener this desktop does not have, so every question to
// the device answers nothing: access is never granted, nothing is ever captured and the
// backend is never called from the listener's side. The set-up page and the home banner
// are built against it, and the parse of a notification works as it would with a listener.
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
    // Tells the listener whether capture is on; there is none here.
    void setUserEnabled() {}
    // The connected wallet's parse context; the listener keeps it, so here there is none.
    QCoro::Task<std::optional<CaptureParseContext>> connectedContext();
    // Starts capture for the wallet; captures waiting for another wallet are dropped.
    QCoro::Task<void> connect(qint64 walletId);
    QCoro::Task<void> disconnect();
    void clearAll();
    // The notification as the backend's parser reads it for the context's wallet: parsed
    // with its transaction (and the inbox row it waits in), no transaction, or failed
    // when the parser could not be reached or answered with something unusable.
    QCoro::Task<CapturedNotification> parseCapturedNotification(CapturedNotification notification,
                                                                CaptureParseContext context);

    const QList<CapturedNotification>& pendingCaptures() const { return pendingCaptures_; }

signals:
    void pendingCapturesChanged();

private:
    NotificationCaptureService() = default;
    QList<CaptureApp> _configuredApps() const;
    void setPending(QList<CapturedNotification> captures);
    QCoro::Task<void> _readPending();

    QList<CapturedNotification> pendingCaptures_;
    bool busy_ = false;
};
