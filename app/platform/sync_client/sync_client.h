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

// Keeps a SyncDatabase in step with the sync stream: downloads checkpoints and applies
// them, and drains the upload queue through the connector, one transaction at a time
// and in queue order. Reconnects after a dropped stream while it is meant to be connected.
class SyncClient : public QObject {
    Q_OBJECT
public:
    explicit SyncClient(SyncDatabase& database, QObject* parent = nullptr);
    ~SyncClient() override;

    void connectWith(std::shared_ptr<SyncBackendConnector> connector);
    QCoro::Task<void> disconnectAndWait();

    SyncConnectionStatus status() const { return status_; }
    bool hasSynced() const { return hasSynced_; }
    // How long to wait before retrying a failed upload or a dropped stream.
    void setRetryDelayMs(int ms) { retryDelayMs_ = ms; }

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
    void setStatus(SyncConnectionStatus status);
    void scheduleReconnect();

    SyncDatabase& database_;
    std::shared_ptr<SyncBackendConnector> connector_;
    QNetworkAccessManager network_;
    QPointer<QNetworkReply> stream_;
    SyncStreamParser parser_;
    QList<SyncStreamParser::Checkpoint> pending_;  // downloaded, waiting for the queue to empty
    QTimer reconnectTimer_;
    QTimer uploadRetryTimer_;
    SyncConnectionStatus status_ = SyncConnectionStatus::Disconnected;
    bool wanted_ = false;
    bool uploading_ = false;
    bool uploadAgain_ = false;
    bool applying_ = false;
    bool hasSynced_ = false;
    int retryDelayMs_ = 5000;
    quint64 generation_ = 0;  // bumps on every connect/disconnect, so stale work stops
};
