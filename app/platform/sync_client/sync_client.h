#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <qcoro/qcorotask.h>

#include "platform/sync_client/sync_connector.h"
#include "platform/sync_client/sync_database.h"
#include "platform/sync_client/sync_stream_parser.h"

enum class SyncConnectionStatus { Disconnected, Connecting, Connected };

// How the sync client paces itself (tests shorten all of it).
struct SyncTimings {
    int retryDelayMs = 5000;          // before retrying a failed upload, and the first wait to reconnect
    int maxReconnectDelayMs = 60000;  // the wait to reconnect doubles after each failure up to this
    int keepAliveIntervalMs = 10000;  // how often the server sends a line on a quiet stream
    int missedKeepAlives = 3;         // a stream silent for this many intervals is dead
    int requestTimeoutMs = 30000;     // an upload request without an answer for this long fails
};

// Keeps a SyncDatabase in step with the sync stream: downloads checkpoints and applies
// them, and drains the upload queue through the connector, one transaction at a time
// and in queue order. While it is meant to be connected it reconnects, with growing
// waits, after a dropped stream or one that has gone silent for a few keep-alives.
class SyncClient : public QObject {
    Q_OBJECT
public:
    explicit SyncClient(SyncDatabase& database, QObject* parent = nullptr);
    ~SyncClient() override;

    void connectWith(std::shared_ptr<SyncBackendConnector> connector);
    QCoro::Task<void> disconnectAndWait();

    SyncConnectionStatus status() const { return status_; }
    bool hasSynced() const { return hasSynced_; }
    void setTimings(const SyncTimings& timings) { timings_ = timings; }
    const SyncTimings& timings() const { return timings_; }
    // How long to wait before retrying a failed upload or a dropped stream.
    void setRetryDelayMs(int ms) { timings_.retryDelayMs = ms; }

signals:
    void statusChanged(SyncConnectionStatus status);
    void firstSyncCompleted();
    void checkpointApplied(const QString& checkpoint);

private:
    QCoro::Task<void> openStream();
    QCoro::Task<void> drainUploads();
    QCoro::Task<void> applyPending();
    void onStreamBytes();
    void onStreamFinished();
    void onStreamSilent();
    void setStatus(SyncConnectionStatus status);
    void scheduleReconnect();
    int silenceLimitMs() const;

    SyncDatabase& database_;
    std::shared_ptr<SyncBackendConnector> connector_;
    QNetworkAccessManager network_;
    QPointer<QNetworkReply> stream_;
    SyncStreamParser parser_;
    QList<SyncStreamParser::Checkpoint> pending_;  // downloaded, waiting for the queue to empty
    QTimer reconnectTimer_;
    QTimer uploadRetryTimer_;
    QTimer streamWatchdog_;  // runs out when the stream has sent nothing for too long
    SyncConnectionStatus status_ = SyncConnectionStatus::Disconnected;
    bool wanted_ = false;
    bool uploading_ = false;
    bool uploadAgain_ = false;
    bool applying_ = false;
    bool hasSynced_ = false;
    SyncTimings timings_;
    int reconnectFailures_ = 0;  // since the stream last delivered
    quint64 generation_ = 0;  // bumps on every connect/disconnect, so stale work stops
};
