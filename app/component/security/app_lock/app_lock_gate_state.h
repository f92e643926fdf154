#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "platform/app_lifecycle/app_lifecycle.h"

// The one app lock gate, around the router's pages at the root: with the lock on, the
// lock screen covers every page at start and again when the app comes back after 60 s
// or more paused (counted on the app's clock from the first pause), until the user
// passes the check. Focus lost while the window is shown (inactive) never locks. Only
// one check runs at a time; the lifecycle changes it causes itself are ignored.
// Without a usable check the gate stays locked and offers Log out, which turns the lock
// off for the next user.
class AppLockGateState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool locked READ locked NOTIFY lockChanged)
    Q_PROPERTY(bool unlocking READ unlocking NOTIFY lockChanged)
    // False once a check found no usable facility: the lock screen says so.
    Q_PROPERTY(bool checkAvailable READ checkAvailable NOTIFY lockChanged)
public:
    static constexpr qint64 kRelockAfterMs = 60'000;

    explicit AppLockGateState(QObject* parent = nullptr);

    bool locked() const { return _locked; }
    bool unlocking() const { return unlocking_; }
    bool checkAvailable() const { return checkAvailable_; }

    // The view's first frame: a locked gate asks at once.
    Q_INVOKABLE void firstFrameShown();
    void didChangeAppLifecycleState(AppLifecycle::State state);

    Q_INVOKABLE QCoro::QmlTask unlockTask() { return _unlock(); }
    QCoro::Task<void> _unlock();
    Q_INVOKABLE QCoro::QmlTask logOutTask() { return logOut(); }
    QCoro::Task<void> logOut();

    static QString _reason();

signals:
    void lockChanged();

private:
    bool _locked;
    bool unlocking_ = false;
    bool checkAvailable_ = true;
    std::optional<qint64> pausedAtMs_;
};
