/*
 * Fetches configuration values as one JSON object, keeps them in a cache file and serves them as
 * text, bool or integer. Three sets of values are in play: the defaults, the last fetched set and
 * the active set, which the readers see first. Construction activates the cached set, so earlier
 * values are there before any network call; fetchAndActivate() refreshes the fetched set when it
 * is old enough and then makes it active.
 */
#include "platform/remote_config/remote_config_service.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <cmath>
#include <qcoro/qcoronetworkreply.h>
#include <stdexcept>

#include "kivo/util/clock.h"
#include "platform/app_directories/app_directories.h"
#include "platform/build_settings/build_settings.h"

namespace {

std::unique_ptr<RemoteConfigService>& installed() {
    static std::unique_ptr<RemoteConfigService> service;
    return service;
}

// Served values may be JSON strings, numbers, booleans or nested JSON; the readers
// work on texts, so each becomes the text a configuration console would show.
std::optional<QString> textOf(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double d = value.toDouble();
        // Whole numbers below 9.0e15, where a double is still exact, print without fraction or
        // exponent: 3.0 gives "3". Others get 17 digits, enough to read back the same double, so
        // 0.1 becomes "0.10000000000000001".
        if (std::trunc(d) == d && std::abs(d) < 9.0e15) return QString::number(qint64(d));
        return QString::number(d, 'g', 17);
    }
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    default:
        // Null has no text, so textsOf() leaves the key out and its default applies.
        return std::nullopt;
    }
}

QHash<QString, QString> textsOf(const QJsonObject& object) {
    QHash<QString, QString> texts;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (auto text = textOf(it.value())) texts.insert(it.key(), *text);
    }
    return texts;
}

}  // namespace

RemoteConfigService::RemoteConfigService(QString endpoint, QString cacheFile, QObject* parent)
    : QObject(parent), endpoint_(std::move(endpoint)), cacheFile_(std::move(cacheFile)) {
    loadKept();
    active_ = kept_;
}

RemoteConfigService& RemoteConfigService::instance() {
    auto& service = installed();
    if (!service) {
        service = std::make_unique<RemoteConfigService>(BuildSettings::instance().effectiveRemoteConfigUrl(),
                                                        AppDirectories::support() + QStringLiteral("/remote_config.json"));
    }
    return *service;
}

void RemoteConfigService::install(std::unique_ptr<RemoteConfigService> service) { installed() = std::move(service); }

void RemoteConfigService::setConfigSettings(int fetchTimeoutMs, qint64 minimumFetchIntervalSeconds) {
    fetchTimeoutMs_ = fetchTimeoutMs;
    minimumFetchIntervalSeconds_ = minimumFetchIntervalSeconds;
}

void RemoteConfigService::setDefaults(const QHash<QString, QString>& defaults) { defaults_ = defaults; }

void RemoteConfigService::loadKept() {
    QFile file(cacheFile_);
    if (!file.open(QIODevice::ReadOnly)) return;
    // A file that does not parse yields an empty object, thus no values and a fetch time of 0,
    // which fetchAndActivate() treats as never fetched.
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    kept_ = textsOf(root.value(QLatin1String("values")).toObject());
    lastFetchAtMs_ = qint64(root.value(QLatin1String("fetchedAtMs")).toDouble());
}

void RemoteConfigService::keep(const QHash<QString, QString>& values, qint64 fetchedAtMs) const {
    QJsonObject texts;
    for (auto it = values.begin(); it != values.end(); ++it) texts.insert(it.key(), it.value());
    QSaveFile file(cacheFile_);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(QJsonDocument(QJsonObject{{QLatin1String("fetchedAtMs"), double(fetchedAtMs)},
                                         {QLatin1String("values"), texts}})
                   .toJson(QJsonDocument::Compact));
    file.commit();  // losing the cache only costs one extra fetch next time
}

QCoro::Task<QHash<QString, QString>> RemoteConfigService::fetchFromEndpoint() {
    QNetworkRequest request{QUrl(endpoint_)};
    request.setTransferTimeout(fetchTimeoutMs_);
    const QString anonKey = BuildSettings::instance().anonKey;
    if (!anonKey.isEmpty()) request.setRawHeader("apikey", anonKey.toUtf8());
    std::unique_ptr<QNetworkReply> reply(network_.get(request));
    co_await reply.get();
    if (reply->error() != QNetworkReply::NoError) {
        throw std::runtime_error("remote config fetch failed: " + reply->errorString().toStdString());
    }
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        throw std::runtime_error("remote config reply is not a JSON object");
    }
    co_return textsOf(doc.object());
}

QCoro::Task<void> RemoteConfigService::fetchAndActivate() {
    const qint64 now = Clock::instance().nowUtc().toMSecsSinceEpoch();
    // With an interval of 3600 s, a call 1800 s after the last fetch uses the kept values and one
    // after exactly 3600 s fetches. The middle test matters when the clock was set back: the
    // negative difference would otherwise pass as recent until the clock caught up.
    const bool recentlyFetched = lastFetchAtMs_ > 0 && now >= lastFetchAtMs_ &&
                                 now - lastFetchAtMs_ < minimumFetchIntervalSeconds_ * 1000;
    if (!recentlyFetched) {
        // If the fetch throws, nothing below runs: the old values and fetch time stay, and the
        // next call tries again.
        kept_ = co_await fetchFromEndpoint();
        lastFetchAtMs_ = now;
        keep(kept_, now);
    }
    active_ = kept_;
}

// An active value wins even when it is an empty text; the default is used only for a key that is
// not in the active set.
std::optional<QString> RemoteConfigService::activeValue(const QString& key) const {
    if (auto it = active_.constFind(key); it != active_.constEnd()) return *it;
    if (auto it = defaults_.constFind(key); it != defaults_.constEnd()) return *it;
    return std::nullopt;
}

QString RemoteConfigService::getString(const QString& key) const { return activeValue(key).value_or(QString()); }

// Other texts, and an absent key, read as false; " On " reads as true.
bool RemoteConfigService::getBool(const QString& key) const {
    static const QStringList truthy = {QStringLiteral("1"), QStringLiteral("true"), QStringLiteral("t"),
                                       QStringLiteral("yes"), QStringLiteral("y"), QStringLiteral("on")};
    return truthy.contains(getString(key).trimmed().toLower());
}

qint64 RemoteConfigService::getInt(const QString& key) const {
    const QString text = getString(key).trimmed();
    bool ok = false;
    // Tried first because a large integer would lose digits as a double; the fallback takes texts
    // such as "1e3" (1000) or "3.7" (3).
    const qint64 whole = text.toLongLong(&ok);
    if (ok) return whole;
    const double real = text.toDouble(&ok);
    if (ok && std::isfinite(real) && std::abs(real) < 9.0e18) return qint64(real);
    return 0;
}
