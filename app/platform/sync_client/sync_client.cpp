/*
 * Drives synchronisation in both directions: openStream fetches credentials and posts the last
 * checkpoint, arriving bytes are parsed into pending_, and applyPending writes them to the
 * database. drainUploads empties the local queue through the connector, and when it ends without
 * failure it gives waiting checkpoints another try. Three one-shot timers handle reconnecting,
 * upload retries and a silent stream. The coroutines guard their shared state with flags, and the
 * generation counter tells them when a connect or disconnect has overtaken them.
 */
#include "platform/sync_client/sync_client.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "kivo/util/async.h"
#include "kivo/util/log.h"

namespace {
const QString kTag = QStringLiteral("[sync]");
}

SyncClient::SyncClient(SyncDatabase& database, QObject* parent) : QObject(parent), database_(database) {
    reconnectTimer_.setSingleShot(true);
    uploadRetryTimer_.setSingleShot(true);
    streamWatchdog_.setSingleShot(true);
    connect(&streamWatchdog_, &QTimer::timeout, this, &SyncClient::onStreamSilent);
    connect(&reconnectTimer_, &QTimer::timeout, this, [this] {
        if (wanted_) startTask(openStream(), kTag);
    });
    connect(&uploadRetryTimer_, &QTimer::timeout, this, [this] { startTask(drainUploads(), kTag); });
    connect(&database_, &SyncDatabase::tablesChanged, this, [this](const QStringList& tables) {
        // Any change to the queue table wakes the drain, including the removal of uploaded
        // entries; a drain already running just notes it.
        if (wanted_ && tables.contains(QStringLiteral("ps_crud"))) startTask(drainUploads(), kTag);
    });
}

SyncClient::~SyncClient() {
    // Cleared before the abort, because onStreamFinished would otherwise schedule a reconnect on a
    // client that is going away.
    wanted_ = false;
    if (stream_) stream_->abort();
}

void SyncClient::setStatus(SyncConnectionStatus status) {
    // Swallowing repeats lets onStreamBytes report Connected for each chunk without a signal each
    // time.
    if (status_ == status) return;
    status_ = status;
    emit statusChanged(status);
}

void SyncClient::connectWith(std::shared_ptr<SyncBackendConnector> connector) {
    connector_ = std::move(connector);
    wanted_ = true;
    ++generation_;
    reconnectFailures_ = 0;
    // The abort ends in onStreamFinished, which clears stream_; openStream returns early while a
    // stream is set.
    if (stream_) stream_->abort();
    startTask(openStream(), kTag);
    startTask(drainUploads(), kTag);
}

QCoro::Task<void> SyncClient::disconnectAndWait() {
    wanted_ = false;
    // Coroutines suspended in openStream compare this number after each wait and give up when it
    // has moved.
    ++generation_;
    reconnectTimer_.stop();
    uploadRetryTimer_.stop();
    streamWatchdog_.stop();
    if (stream_) stream_->abort();
    setStatus(SyncConnectionStatus::Disconnected);
    co_return;
}

void SyncClient::scheduleReconnect() {
    if (!wanted_ || reconnectTimer_.isActive()) return;
    // Doubling waits, so a backend that is down is not asked again and again at once.
    qint64 delay = std::max(timings_.retryDelayMs, 1);
    // With the default timings the waits are 5000, 10000, 20000 and 40000 ms; the fifth would be
    // 80000 and is cut to 60000 below.
    for (int i = 0; i < reconnectFailures_ && delay < timings_.maxReconnectDelayMs; ++i) delay *= 2;
    ++reconnectFailures_;
    // The larger of the two settings is the cap, so a retry delay of 90000 ms is not shortened by
    // a 60000 ms maximum.
    reconnectTimer_.start(int(std::min<qint64>(delay, std::max(timings_.maxReconnectDelayMs, timings_.retryDelayMs))));
}

QCoro::Task<void> SyncClient::openStream() {
    if (!wanted_ || !connector_ || stream_) co_return;
    // Every await below may outlive this client: check it is still there after each.
    QPointer<SyncClient> self(this);
    const quint64 generation = generation_;
    setStatus(SyncConnectionStatus::Connecting);
    // The local copy keeps the connector alive through the wait even if connectWith replaces the
    // member.
    auto connector = connector_;
    std::optional<SyncCredentials> credentials;
    try {
        credentials = co_await connector->fetchCredentials();
    } catch (const std::exception& e) {
        // A throw leaves credentials empty, so it takes the same path below as a connector that
        // returned none.
        logLine(kTag, QStringLiteral("could not get credentials: ") + QString::fromUtf8(e.what()));
    }
    if (!self || generation != generation_) co_return;
    if (!credentials || credentials->token.isEmpty()) {
        setStatus(SyncConnectionStatus::Disconnected);
        scheduleReconnect();
        co_return;
    }
    const QString checkpoint = co_await database_.lastAppliedCheckpoint();
    if (!self || generation != generation_) co_return;
    QNetworkRequest request{QUrl(credentials->endpoint)};
    request.setRawHeader("Authorization", "Bearer " + credentials->token.toUtf8());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QJsonObject body;
    // Without a checkpoint the body is just {}.
    if (!checkpoint.isEmpty()) body.insert(QStringLiteral("checkpoint"), checkpoint);
    // A fresh parser, so nothing held from the previous stream mixes with this one.
    parser_ = SyncStreamParser();
    stream_ = network_.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    connect(stream_, &QNetworkReply::readyRead, this, &SyncClient::onStreamBytes);
    connect(stream_, &QNetworkReply::finished, this, &SyncClient::onStreamFinished);
    // The headers, like every later line, must come within the silence limit.
    streamWatchdog_.start(silenceLimitMs());
}

int SyncClient::silenceLimitMs() const {
    // By default 10000 * 3 = 30000 ms; both factors are at least 1, so the limit is not zero.
    return std::max(timings_.keepAliveIntervalMs, 1) * std::max(timings_.missedKeepAlives, 1);
}

void SyncClient::onStreamSilent() {
    if (!stream_) return;
    // No reset and no close reaches us when the network drops silently: only the
    // missing keep-alives tell.
    logLine(kTag, QStringLiteral("stream silent for %1 ms, reconnecting").arg(silenceLimitMs()));
    // The abort triggers onStreamFinished, and that schedules the reconnect.
    stream_->abort();
}

void SyncClient::onStreamBytes() {
    if (!stream_) return;
    const int status = stream_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Returning here also leaves the failure count alone, so the waits keep growing while the
    // server answers with errors.
    if (status < 200 || status >= 300) return;  // the error body is not stream data
    streamWatchdog_.start(silenceLimitMs());
    reconnectFailures_ = 0;
    setStatus(SyncConnectionStatus::Connected);
    pending_.append(parser_.feed(stream_->readAll()));
    startTask(applyPending(), kTag);
}

void SyncClient::onStreamFinished() {
    QNetworkReply* reply = stream_;
    if (!reply) return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A cancelled reply comes from abort() and is expected, so it is not logged.
    if (reply->error() != QNetworkReply::NoError && reply->error() != QNetworkReply::OperationCanceledError)
        logLine(kTag, QStringLiteral("stream ended (%1): %2").arg(status).arg(reply->errorString()));
    stream_.clear();
    streamWatchdog_.stop();
    // This runs inside the reply's own signal, so deletion has to wait for the event loop.
    reply->deleteLater();
    if (!wanted_) return;
    setStatus(SyncConnectionStatus::Disconnected);
    scheduleReconnect();
}

QCoro::Task<void> SyncClient::applyPending() {
    // One loop at a time keeps checkpoints in order. A call made meanwhile can return, since the
    // running loop also sees what was appended to pending_.
    if (applying_) co_return;
    applying_ = true;
    QPointer<SyncClient> self(this);
    try {
        while (!pending_.isEmpty()) {
            // Taken as a copy because pending_ can grow during the wait below.
            const SyncStreamParser::Checkpoint next = pending_.first();
            const bool applied = co_await database_.applyCheckpoint(next.ops, next.checkpoint, next.replacesAll);
            if (!self) co_return;
            if (!applied) break;  // local changes first; retried once the queue drains
            // Removed only after it was applied, so a throw leaves it first in line for the next
            // call.
            pending_.removeFirst();
            emit checkpointApplied(next.checkpoint);
            if (!hasSynced_) {
                hasSynced_ = true;
                emit firstSyncCompleted();
            }
        }
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("could not apply downloaded rows: ") + QString::fromUtf8(e.what()));
    }
    if (self) applying_ = false;
}

QCoro::Task<void> SyncClient::drainUploads() {
    if (!wanted_ || !connector_) co_return;
    if (uploading_) {
        // Asks the running drain for another pass, in case it had already found the queue empty.
        uploadAgain_ = true;
        co_return;
    }
    uploading_ = true;
    QPointer<SyncClient> self(this);
    const quint64 generation = generation_;
    auto connector = connector_;
    bool failed = false;
    do {
        uploadAgain_ = false;
        try {
            while (wanted_ && generation == generation_) {
                auto next = co_await database_.getNextCrudTransaction();
                if (!self) co_return;
                if (!next) break;
                co_await connector->uploadData(database_);
                if (!self) co_return;
                auto after = co_await database_.getNextCrudTransaction();
                // Progress is judged by the oldest transaction id: 4 before and 7 after means 4 is
                // done, while 4 both times counts as a failure and waits for the retry timer.
                if (!self) co_return;
                // A connector that neither completed nor threw would loop forever.
                if (after && after->transactionId == next->transactionId) {
                    failed = true;
                    break;
                }
            }
        } catch (const std::exception& e) {
            if (!self) co_return;
            logLine(kTag, QStringLiteral("upload failed, will retry: ") + QString::fromUtf8(e.what()));
            failed = true;
        }
    } while (uploadAgain_ && !failed);
    uploading_ = false;
    if (failed) {
        // Upload retries wait a fixed delay, unlike reconnects.
        if (wanted_) uploadRetryTimer_.start(timings_.retryDelayMs);
    } else if (!pending_.isEmpty()) {
        // applyCheckpoint refuses while local changes are queued, so this is where held-back
        // checkpoints get their next chance.
        startTask(applyPending(), kTag);
    }
}
