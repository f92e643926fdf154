#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>

// One running app per user and data folder. The first launch listens on a local
// socket that only the same user may open; a second launch hands its links to the
// first and exits, so `dovra 'dovramoneytracker://...'` opens the link in the app
// that is already running.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QString serverName = defaultServerName(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when another instance took the links; this process should then exit.
    bool handOverToRunningInstance(const QStringList& links, int timeoutMs = 2000);
    // Starts listening as the running instance; a socket left by a crashed run is
    // replaced. False when the socket cannot be made.
    bool listen();
    bool isListening() const { return server_.isListening(); }

    // Per user (the socket folder is the user's) and per data folder.
    static QString defaultServerName();

    // Links longer than this are dropped unread.
    static constexpr qsizetype kMaxLinkBytes = 8 * 1024;

signals:
    void linkReceived(const QString& link);

private:
    void acceptConnection();

    QString serverName_;
    QLocalServer server_;
};
