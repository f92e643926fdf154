#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

#include "services/notification_capture/capture_app.h"
#include "platform/app_lifecycle/app_lifecycle.h"
#include "app_pages/notification_capture/notification_capture_setup/notification_capture_setup_model.h"

// The page that turns on the capture of payment notifications for one wallet: an
// introduction with a preview, then the request for notification access, then (once
// granted) the switch. Access is asked again whenever the app comes back to the
// foreground, as the user may have granted it in the system's settings meanwhile.
class NotificationCaptureSetupWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap parameters READ parameters WRITE setParameters NOTIFY parametersChanged)
    Q_PROPERTY(bool checked READ checked NOTIFY stateChanged)
    Q_PROPERTY(bool permissionGranted READ permissionGranted NOTIFY stateChanged)
    Q_PROPERTY(bool onAccessStep READ onAccessStep NOTIFY stateChanged)
    // The first step's close button (an X) in place of the back chevron.
    Q_PROPERTY(bool showsClose READ showsClose NOTIFY stateChanged)
    // Back goes to the first step instead of leaving the page.
    Q_PROPERTY(bool backStaysOnPage READ backStaysOnPage NOTIFY stateChanged)
public:
    explicit NotificationCaptureSetupWidgetState(QObject* parent = nullptr);

    const QVariantMap& parameters() const { return parameters_; }
    void setParameters(const QVariantMap& parameters);
    qint64 walletId() const { return parameters_.value(QStringLiteral("walletId")).toLongLong(); }

    bool checked() const { return _model->permissionGranted.has_value(); }
    bool permissionGranted() const { return _model->permissionGranted.value_or(false); }
    bool onAccessStep() const { return _onAccessStep; }
    bool showsClose() const { return checked() && !permissionGranted() && !_onAccessStep; }
    bool backStaysOnPage() const { return checked() && !permissionGranted() && _onAccessStep; }

    Q_INVOKABLE QVariantMap texts(const QString& languageCode) const;
    // The preview's bank examples: Vietnamese ones for Vietnamese, else Philippine ones.
    Q_INVOKABLE QVariantMap preview(const QString& languageCode) const;

    // A shared category icon of the backend's icon bucket, by its path there.
    Q_INVOKABLE QString sharedIconUrl(const QString& path) const;

    Q_INVOKABLE void continueToAccess();
    Q_INVOKABLE void allowAccess();
    // Back (button, Escape, the back key): true when the page handled it by returning to
    // the first step; false leaves the page to the router.
    Q_INVOKABLE bool back();
    Q_INVOKABLE void setCaptureOn(bool on);

    QCoro::Task<void> _refreshPermission();
    // The device's maker is one whose system hides notification access deeper (kept for
    // the steps' wording; nothing shows it yet).
    bool brandHint() const { return _brandHint; }
    void _checkBrand();

signals:
    void parametersChanged();
    void stateChanged();

private:
    void onApplicationState(AppLifecycle::State state);

    QVariantMap parameters_;
    PageModel<NotificationCaptureSetupModel> _model;
    bool _onAccessStep = false;
    bool _connectOnReturn = false;
    QList<CaptureApp> installedApps_;
    QHash<QString, QByteArray> appIcons_;
    bool _brandHint = false;
};
