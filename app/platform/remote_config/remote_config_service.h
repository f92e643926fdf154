#pragma once

#include <QHash>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <memory>
#include <qcoro/qcorotask.h>

// Remote configuration: built-in default values, overlaid by values fetched from a
// configuration endpoint (GET returns a JSON object of key -> value) once they are
// activated. Activated values are kept on disk, so a later run starts from them when
// the endpoint cannot be reached. Values are held as texts and converted by the
// typed readers, so a key served as 1, "1" or true reads the same.
class RemoteConfigService : public QObject {
    Q_OBJECT
public:
    // endpoint: the configuration URL; cacheFile: where activated values are kept.
    RemoteConfigService(QString endpoint, QString cacheFile, QObject* parent = nullptr);

    void setConfigSettings(int fetchTimeoutMs, qint64 minimumFetchIntervalSeconds);
    void setDefaults(const QHash<QString, QString>& defaults);

    // Fetches from the endpoint and activates what it served. Within the minimum fetch
    // interval of the last successful fetch the kept values are activated instead,
    // without a request. Throws std::runtime_error when the fetch fails; the active
    // values are then unchanged.
    QCoro::Task<void> fetchAndActivate();

    // The active value: fetched when activated, else the default, else the empty value
    // (empty text, false, 0).
    QString getString(const QString& key) const;
    bool getBool(const QString& key) const;
    qint64 getInt(const QString& key) const;

    // The process's service: the build settings' endpoint and a cache in the support
    // folder, unless one was installed (tests install their own; nullptr resets).
    static RemoteConfigService& instance();
    static void install(std::unique_ptr<RemoteConfigService> service);

private:
    std::optional<QString> activeValue(const QString& key) const;
    void loadKept();
    void keep(const QHash<QString, QString>& values, qint64 fetchedAtMs) const;
    QCoro::Task<QHash<QString, QString>> fetchFromEndpoint();

    QString endpoint_;
    QString cacheFile_;
    int fetchTimeoutMs_ = 60000;
    qint64 minimumFetchIntervalSeconds_ = 12 * 3600;
    QHash<QString, QString> defaults_;
    QHash<QString, QString> active_;
    QHash<QString, QString> kept_;  // last fetched values, on disk
    qint64 lastFetchAtMs_ = 0;
    QNetworkAccessManager network_;
};
