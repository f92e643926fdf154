#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

class QDBusConnection;

// Notifications posted by the app, each with a payload text handed back when the user
// taps it. On this desktop they go to the notification service on the session bus; its
// "default" action is the tap. A notification outlives nothing: a tap after this process
// has ended reaches nobody, so the launch payload stays empty here.
class LocalNotifications : public QObject {
    Q_OBJECT
public:
    // Over the bus at that address (empty: the session bus).
    explicit LocalNotifications(QString busAddress = {}, QObject* parent = nullptr);
    ~LocalNotifications() override;

    static LocalNotifications& instance();
    // Installs a notification layer (nullptr: the desktop's again); not owned.
    static void install(LocalNotifications* notifications);

    // Whether a notification service answers on the bus.
    virtual QCoro::Task<bool> serviceAvailable();
    // Starts listening for taps; false when no notification service answers. Safe to
    // call again.
    virtual QCoro::Task<bool> initialize();
    // Posts a notification (id: ours, replaces an earlier one of the same id). Throws
    // when the service refuses it.
    virtual QCoro::Task<void> show(int id, QString title, QString body, QString payload);
    // The payload of the notification whose tap started this run, if any.
    virtual std::optional<QString> launchPayload() const { return std::nullopt; }

signals:
    void tapped(const std::optional<QString>& payload);

private slots:
    void onActionInvoked(uint serverId, const QString& actionKey);
    void onClosed(uint serverId, uint reason);

private:

    // Declared without the bus types, which only the layer's own source is built with.
    QDBusConnection bus() const;

    QString busName_;
    bool listening_ = false;
    // The service's id of each shown notification -> its payload; and ours -> the service's.
    QHash<uint, QString> payloadByServerId_;
    QHash<int, uint> serverIdByOurs_;
    // Taps on ids not known yet, newest last.
    QList<uint> earlyTaps_;
    static constexpr qsizetype kEarlyTapsKept = 16;
};

// The test double: keeps what it was asked to show; a test taps by payload.
class RecordingLocalNotifications : public LocalNotifications {
    Q_OBJECT
public:
    struct Shown {
        int id;
        QString title;
        QString body;
        QString payload;
    };

    bool available = true;

    QCoro::Task<bool> serviceAvailable() override { co_return available; }
    QCoro::Task<bool> initialize() override;
    QCoro::Task<void> show(int id, QString title, QString body, QString payload) override;
    std::optional<QString> launchPayload() const override { return launchPayload_; }

    void setLaunchPayload(std::optional<QString> payload) { launchPayload_ = std::move(payload); }
    void tap(const std::optional<QString>& payload) { emit tapped(payload); }

    const QList<Shown>& shown() const { return shown_; }
    int initializations() const { return initializations_; }

private:
    QList<Shown> shown_;
    int initializations_ = 0;
    std::optional<QString> launchPayload_;
};
