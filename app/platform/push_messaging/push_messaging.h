#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <optional>
#include <qcoro/qcorotask.h>

class QNetworkReply;

// The device's push messaging: a token that names this installation (random, made on
// first use and kept in a file only the user can read, since it lets anyone holding it
// read this device's pushes) and the backend's push stream for it, which hands each
// arriving message on. The stream reconnects with a growing pause and is dropped when
// the backend stays silent past its keep-alives.
class PushMessaging : public QObject {
    Q_OBJECT
public:
    PushMessaging();

    static PushMessaging& instance();
    // Installs a messaging layer (nullptr: the app's again); not owned.
    static void install(PushMessaging* messaging);

    // Where the push stream is read (the backend's base address); empty: no stream.
    void setEndpoint(const QString& baseUrl);
    // The kept token, made when there is none. Throws when it cannot be kept.
    virtual QString token();
    // The kept token, if there is one; none is made.
    virtual std::optional<QString> keptToken() const;
    // Stops listening and has the push service forget the token; then a new one is
    // made on next use. False when the service could not be reached or the kept token
    // could not be removed (the token then stays as it was).
    virtual QCoro::Task<bool> deleteToken();
    // Reads the push stream for the token until stop().
    virtual void listen();
    void stop();

    static constexpr int kSilenceMs = 35000;

signals:
    // A push arrived: {title, body, data}.
    void messageReceived(const QJsonObject& message);

private:
    QString tokenFile() const;
    void connectStream();
    void readLines();
    void onStreamEnded();

    QString endpoint_;
    bool listening_ = false;
    int retryMs_ = 1000;
    QByteArray pending_;
    QNetworkAccessManager network_;
    QPointer<QNetworkReply> reply_;
    QTimer silence_;
    QTimer retry_;
};

// The test double: a fixed token, no stream; a test delivers messages itself.
class RecordingPushMessaging : public PushMessaging {
    Q_OBJECT
public:
    std::optional<QString> current = QStringLiteral("test-token");
    bool deleteSucceeds = true;
    int deletions = 0;

    // A deleted token comes back as a new one, as the real service makes it.
    QString token() override {
        if (!current) current = QStringLiteral("test-token-%1").arg(++minted);
        return *current;
    }
    std::optional<QString> keptToken() const override { return current; }
    int minted = 0;
    QCoro::Task<bool> deleteToken() override {
        ++deletions;
        if (deleteSucceeds) current.reset();
        co_return deleteSucceeds;
    }
    void listen() override {}
    void deliver(const QJsonObject& message) { emit messageReceived(message); }
};
