#pragma once

#include <QDateTime>
#include <QSet>
#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

class SqliteConnection;

// The process's one cache of downloaded images, kept across runs: files under the
// app's cache folder, indexed by URL in an SQLite file. A cached copy is valid for
// kValidDays after its download; then it is fetched again. Main thread only.
class ImageCache {
public:
    static constexpr int kValidDays = 30;
    static constexpr int kTimeoutMs = 20000;

    explicit ImageCache(const QString& folder);
    ~ImageCache();

    static ImageCache& instance();
    // Installs a cache (nullptr: a fresh one under the app's cache folder on next use).
    static void install(std::unique_ptr<ImageCache> cache);

    // The local file of a still valid copy, without any request.
    std::optional<QString> cachedFile(const QUrl& url);
    // A valid cached copy, else a download into the cache; none when the download fails
    // (no network, not found, not an image). Concurrent calls for one URL share one
    // download.
    QCoro::Task<std::optional<QString>> fetch(QUrl url);

private:
    QCoro::Task<std::optional<QString>> download(QUrl url);
    QString fileFor(const QUrl& url) const;

    QString folder_;
    std::unique_ptr<SqliteConnection> index_;
    QNetworkAccessManager network_;
    QSet<QUrl> inFlight_;
};
