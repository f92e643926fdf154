/*
 * Turns each reported fact into one compact JSON line, appends it to a local file, optionally
 * posts the same bytes over HTTP, and keeps the record in a bounded list. The process-wide sink is
 * built on first use from the build settings, unless one has been installed before.
 */
#include "platform/analytics/analytics_sink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "kivo/util/clock.h"
#include "platform/app_directories/app_directories.h"
#include "platform/build_settings/build_settings.h"

namespace {

// Enough for a look at recent activity without growing for the life of the process.
constexpr qsizetype kKeptInMemory = 500;

// A function-local static is created on first call, so the order in which files initialise their
// globals doesn't matter. It owns the sink.
std::unique_ptr<AnalyticsSink>& installed() {
    static std::unique_ptr<AnalyticsSink> sink;
    return sink;
}

}  // namespace

QString channelName(AnalyticsChannel channel) {
    switch (channel) {
    case AnalyticsChannel::Events: return QStringLiteral("events");
    case AnalyticsChannel::Product: return QStringLiteral("product");
    case AnalyticsChannel::Ads: return QStringLiteral("ads");
    case AnalyticsChannel::Attribution: return QStringLiteral("attribution");
    case AnalyticsChannel::Crash: return QStringLiteral("crash");
    }
    return {};
}

QJsonObject AnalyticsRecord::toJson() const {
    return {{QLatin1String("channel"), channelName(channel)},
            {QLatin1String("name"), name},
            {QLatin1String("parameters"), parameters},
            {QLatin1String("at"), at.toString(Qt::ISODateWithMs)}};
}

AnalyticsSink::AnalyticsSink(QString filePath, QString postEndpoint, QObject* parent)
    : QObject(parent), filePath_(std::move(filePath)), postEndpoint_(std::move(postEndpoint)) {
    // Opening a file for append doesn't create missing folders, so the parent folder is made up
    // front.
    QDir().mkpath(QFileInfo(filePath_).absolutePath());
}

AnalyticsSink& AnalyticsSink::instance() {
    auto& sink = installed();
    if (!sink) {
        // Trailing slashes are stripped so that joining the path gives exactly one. An empty host
        // gives an empty endpoint, which turns posting off.
        QString host = BuildSettings::instance().analyticsHost;
        while (host.endsWith(QLatin1Char('/'))) host.chop(1);
        sink = std::make_unique<AnalyticsSink>(AppDirectories::support() + QStringLiteral("/analytics_events.jsonl"),
                                               host.isEmpty() ? QString() : host + QStringLiteral("/v1/events"));
    }
    return *sink;
}

// Destroys the previous sink, so a reference obtained earlier from instance() must not be used
// afterwards.
void AnalyticsSink::install(std::unique_ptr<AnalyticsSink> sink) { installed() = std::move(sink); }

void AnalyticsSink::record(AnalyticsChannel channel, const QString& name, const QJsonObject& parameters) {
    AnalyticsRecord entry{channel, name, parameters, Clock::instance().nowUtc()};
    const QByteArray line = QJsonDocument(entry.toJson()).toJson(QJsonDocument::Compact);
    append(line);
    if (!postEndpoint_.isEmpty()) post(line);
    records_.append(entry);
    // The 501st record pushes out the oldest, leaving 500.
    if (records_.size() > kKeptInMemory) records_.removeFirst();
    // Emitted last, so a listener that calls records() already finds this entry.
    emit recorded(entry);
}

QList<AnalyticsRecord> AnalyticsSink::records(AnalyticsChannel channel) const {
    QList<AnalyticsRecord> out;
    for (const AnalyticsRecord& entry : records_) {
        if (entry.channel == channel) out.append(entry);
    }
    return out;
}

void AnalyticsSink::append(const QByteArray& line) {
    QFile file(filePath_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    file.write(line + '\n');
}

void AnalyticsSink::post(const QByteArray& body) {
    // Created on the first post; a sink without an endpoint never makes a network manager.
    if (!network_) network_ = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request{QUrl(postEndpoint_)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(10000);
    const QString key = BuildSettings::instance().analyticsKey;
    if (!key.isEmpty()) request.setRawHeader("X-Analytics-Key", key.toUtf8());
    QNetworkReply* reply = network_->post(request, body);
    // The reply frees itself once finished, whether it succeeded or failed. Its outcome isn't read
    // and nothing is retried.
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}
