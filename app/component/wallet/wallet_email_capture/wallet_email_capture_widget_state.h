#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "services/connectivity/connectivity_mixin.h"
#include "platform/app_lifecycle/app_lifecycle.h"

// The sheet with a wallet's forwarding e-mail address: three steps that explain it,
// the address (asked from the backend at every opening, made there on first use) with
// a copy button, and a link to the notification settings while notifications are off.
class WalletEmailCaptureWidgetState : public QObject, public ConnectivityMixin {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 walletId READ walletId WRITE setWalletId NOTIFY walletIdChanged)
    Q_PROPERTY(bool online READ online NOTIFY connectionChanged)
    Q_PROPERTY(AddressState addressState READ addressState NOTIFY addressChanged)
    Q_PROPERTY(QString address READ address NOTIFY addressChanged)
    Q_PROPERTY(bool notificationsAllowed READ notificationsAllowed NOTIFY notificationsChanged)
public:
    // What the address box shows.
    enum class AddressState { Preparing, Retry, Known };
    Q_ENUM(AddressState)

    explicit WalletEmailCaptureWidgetState(QObject* parent = nullptr);
    ~WalletEmailCaptureWidgetState() override;

    qint64 walletId() const { return walletId_; }
    void setWalletId(qint64 id);
    bool online() const { return lastKnownConnected; }
    AddressState addressState() const;
    // The alias at the capture mail domain; empty while no alias is known.
    QString address() const;
    std::optional<QString> alias() const { return alias_; }
    bool loading() const { return loading_; }
    bool notificationsAllowed() const { return notificationsAllowed_; }

    // When the sheet is made: the address (with a network interface up) and the
    // notification permission.
    Q_INVOKABLE void start();
    Q_INVOKABLE QCoro::QmlTask fetch();
    Q_INVOKABLE void copy();
    // Asks for the permission (once; after a refusal, the system's settings instead).
    Q_INVOKABLE void allowNotifications();
    // The sheet closed: later answers change nothing.
    Q_INVOKABLE void dispose();
    Q_INVOKABLE QVariantMap texts(const QString& languageCode) const;

    QCoro::Task<void> runFetch();
    QCoro::Task<void> checkNotifications();
    QCoro::Task<void> askForNotifications();
    void onConnectivityChanged(bool connected) override;
    void onApplicationStateChanged(AppLifecycle::State state);

signals:
    void walletIdChanged();
    void connectionChanged();
    void addressChanged();
    void notificationsChanged();
    // The sheet closed (dispose ran).
    void closed();

private:
    qint64 walletId_ = 0;
    std::optional<QString> alias_;
    bool loading_ = false;
    bool notificationsAllowed_ = true;
    bool started_ = false;
    bool disposed_ = false;
    QMetaObject::Connection lifecycle_;
};
