#pragma once

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// A session bus of the test's own (a dbus-daemon on a socket in a fresh folder), so
// that notifications and their taps run over a real bus without the machine's.
class PrivateSessionBus {
public:
    ~PrivateSessionBus();
    // False when dbus-daemon is not installed or did not come up.
    bool start();
    QString address() const { return address_; }

private:
    QTemporaryDir dir_;
    std::unique_ptr<QProcess> daemon_;
    QString address_;
};

class NotificationServerObject;

// A notification service on a bus: it keeps what it was asked to show and clicks a
// notification the way the desktop does (its "default" action, then the close).
class TestNotificationServer {
public:
    struct Shown {
        uint id;
        QString title;
        QString body;
        QStringList actions;
    };

    explicit TestNotificationServer(const QString& busAddress);
    ~TestNotificationServer();
    // False when the service name could not be taken.
    bool start();
    QList<Shown> shown() const;
    void click(uint id);

private:
    QString connectionName_;
    std::unique_ptr<NotificationServerObject> object_;
};
