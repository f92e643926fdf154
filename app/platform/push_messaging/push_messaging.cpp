/*
 * Keeps one long-running GET open to the backend's push stream and turns its data lines into
 * messageReceived signals. Listening opens the stream with the kept or a newly made token, and
 * arriving bytes are cut into lines. However the stream ends, control reaches one handler, which
 * schedules the next attempt while listening is still wanted. Two single-shot timers drive this:
 * one aborts a silent stream, the other reconnects.
 */
#include "platform/push_messaging/push_messaging.h"

#include <QFile>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>
#include <memory>
#include <qcoro/qcoronetworkreply.h>
#include <stdexcept>

#include "kivo/util/log.h"
#include "platform/app_directories/app_directories.h"

namespace {

const QString kTag = QStringLiteral("[push]");
constexpr int kLongestRetryMs = 30000;
PushMessaging* installed = nullptr;

}  // namespace

PushMessaging::PushMessaging() {
    silence_.setSingleShot(true);
    silence_.setInterval(kSilenceMs);
    connect(&silence_, &QTimer::timeout, this, [this] {
        logLine(kTag, QStringLiteral("the push stream went silent; reconnecting"));
        // Aborting makes the reply finish, so onStreamEnded() does the clean-up and schedules the
        // retry.
        if (reply_) reply_->abort();
    });
    retry_.setSingleShot(true);
    connect(&retry_, &QTimer::timeout, this, &PushMessaging::connectStream);
}

PushMessaging& PushMessaging::instance() {
    static PushMessaging app;
    return installed ? *installed : app;
}

void PushMessaging::install(PushMessaging* messaging) { installed = messaging; }

void PushMessaging::setEndpoint(const QString& baseUrl) { endpoint_ = baseUrl; }

QString PushMessaging::tokenFile() const { return AppDirectories::support() + QStringLiteral("/push-token"); }

std::optional<QString> PushMessaging::keptToken() const {
    // Read each time: the file is the one record (the data folder may change under a test).
    QFile kept(tokenFile());
    if (!kept.open(QIODevice::ReadOnly)) return std::nullopt;
    const QString text = QString::fromUtf8(kept.readAll()).trimmed();
    if (text.isEmpty()) return std::nullopt;
    return text;
}

QString PushMessaging::token() {
    if (const std::optional<QString> kept = keptToken()) return *kept;
    const QString minted = QUuid::createUuid().toString(QUuid::WithoutBraces) + QUuid::createUuid().toString(QUuid::Id128);
    QSaveFile file(tokenFile());
    if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("the push token cannot be kept");
    // The permissions are narrowed before the token's text is written; commit() then renames the
    // finished file into place.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(minted.toUtf8());
    if (!file.commit()) throw std::runtime_error("the push token cannot be kept");
    return minted;
}

QCoro::Task<bool> PushMessaging::deleteToken() {
    // The stream is stopped first so that it cannot reconnect with the token being deleted. The
    // file goes last: if the request fails, the kept token is still there for another try.
    stop();
    const std::optional<QString> kept = keptToken();
    if (!kept) co_return true;
    if (!endpoint_.isEmpty()) {
        QUrl address(endpoint_ + QStringLiteral("/push/v1/stream"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("token"), *kept);
        address.setQuery(query);
        QNetworkRequest request(address);
        request.setTransferTimeout(kSilenceMs);
        std::unique_ptr<QNetworkReply> reply(network_.deleteResource(request));
        co_await reply.get();
        if (reply->error() != QNetworkReply::NoError) co_return false;
    }
    co_return QFile::remove(tokenFile());
}

void PushMessaging::listen() {
    if (listening_ || endpoint_.isEmpty()) return;
    listening_ = true;
    connectStream();
}

void PushMessaging::stop() {
    // Cleared before abort(), since onStreamEnded() reads it and would otherwise start a retry.
    listening_ = false;
    retry_.stop();
    silence_.stop();
    if (reply_) reply_->abort();
}

void PushMessaging::connectStream() {
    if (!listening_ || reply_) return;
    QString current;
    try {
        current = token();
    } catch (const std::exception& e) {
        logLine(kTag, QString::fromUtf8(e.what()));
        return;
    }
    QUrl address(endpoint_ + QStringLiteral("/push/v1/stream"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("token"), current);
    address.setQuery(query);
    QNetworkRequest request(address);
    request.setRawHeader("Accept", "text/event-stream");
    // A half line left from the last stream must not be joined to the first line of this one.
    pending_.clear();
    reply_ = network_.get(request);
    silence_.start();
    connect(reply_, &QNetworkReply::readyRead, this, &PushMessaging::readLines);
    connect(reply_, &QNetworkReply::finished, this, &PushMessaging::onStreamEnded);
}

void PushMessaging::readLines() {
    if (!reply_) return;
    // Any bytes restart the silence timer, not just messages.
    silence_.start();
    pending_ += reply_->readAll();
    // Events end with an empty line; a line that would never end is dropped with the stream.
    if (pending_.size() > 256 * 1024) {
        reply_->abort();
        return;
    }
    qsizetype end = 0;
    // Bytes after the last newline stay in pending_ until the rest of their line arrives.
    // trimmed() also drops a carriage return before the newline.
    while ((end = pending_.indexOf('\n')) >= 0) {
        const QByteArray line = pending_.left(end).trimmed();
        pending_.remove(0, end + 1);
        if (!line.startsWith("data:")) continue;
        const QJsonDocument message = QJsonDocument::fromJson(line.mid(5).trimmed());
        if (message.isObject()) {
            // Only a message resets the pause; a stream that connects and ends without one keeps
            // lengthening it.
            retryMs_ = 1000;
            emit messageReceived(message.object());
        }
    }
}

void PushMessaging::onStreamEnded() {
    silence_.stop();
    if (reply_) reply_->deleteLater();
    reply_ = nullptr;
    if (!listening_) return;
    // The current pause is used first and then doubled for next time: 1, 2, 4, 8, 16 and then 30
    // seconds, as 32 is capped.
    retry_.start(retryMs_);
    retryMs_ = std::min(retryMs_ * 2, kLongestRetryMs);
}
