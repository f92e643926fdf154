/*
 * Keeps downloaded images as files and records each one's URL, file name and download time in an
 * SQLite index. fetch() answers from the index when it can; otherwise it reserves the URL in
 * inFlight_ and runs download(), which writes the file first and the index row last. Waiting
 * callers learn of a finished download through that row, so the order of those two writes matters.
 */
#include "platform/image_cache/image_cache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QImage>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>
#include <qcoro/qcoronetworkreply.h>
#include <qcoro/qcorotimer.h>

#include "platform/app_directories/app_directories.h"
#include "platform/sqlite/sqlite_connection.h"

namespace {
std::unique_ptr<ImageCache>& installed() {
    static std::unique_ptr<ImageCache> cache;
    return cache;
}
}  // namespace

ImageCache::ImageCache(const QString& folder) : folder_(folder) {
    QDir().mkpath(folder_);
    index_ = std::make_unique<SqliteConnection>(QDir(folder_).filePath(QStringLiteral("index.db")));
    index_->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS images (url TEXT PRIMARY KEY, file TEXT NOT NULL, "
                                "fetched_at INTEGER NOT NULL)"));
}

// Defined here because the header only forward-declares SqliteConnection, which unique_ptr must
// see complete to delete.
ImageCache::~ImageCache() = default;

ImageCache& ImageCache::instance() {
    if (!installed()) installed() = std::make_unique<ImageCache>(QDir(AppDirectories::cache()).filePath("images"));
    return *installed();
}

// The former cache is destroyed at once, so no reference from instance() and no running fetch()
// may still be using it.
void ImageCache::install(std::unique_ptr<ImageCache> cache) { installed() = std::move(cache); }

QString ImageCache::fileFor(const QUrl& url) const {
    const QByteArray hash = QCryptographicHash::hash(url.toEncoded(), QCryptographicHash::Sha256).toHex();
    return QDir(folder_).filePath(QString::fromLatin1(hash));
}

std::optional<QString> ImageCache::cachedFile(const QUrl& url) {
    const QList<QJsonObject> rows =
        index_->query(QStringLiteral("SELECT file, fetched_at FROM images WHERE url = ?"), {url.toString()});
    if (rows.isEmpty()) return std::nullopt;
    const qint64 fetchedAt = rows.first().value(QStringLiteral("fetched_at")).toInteger();
    const QString file = QDir(folder_).filePath(rows.first().value(QStringLiteral("file")).toString());
    // Age is in seconds: the limit is 30 * 86400 = 2592000, and a copy of exactly that age still
    // counts. A stale row stays in the index until a new download replaces it.
    const qint64 age = QDateTime::currentSecsSinceEpoch() - fetchedAt;
    if (age > qint64(kValidDays) * 86400 || !QFile::exists(file)) return std::nullopt;
    return file;
}

QCoro::Task<std::optional<QString>> ImageCache::fetch(QUrl url) {
    if (std::optional<QString> file = cachedFile(url)) co_return file;
    if (!url.isValid() || !(url.scheme() == u"http" || url.scheme() == u"https")) co_return std::nullopt;
    // One download per URL: a second caller waits for the first and reads the index.
    while (inFlight_.contains(url)) {
        QTimer wait;
        wait.setSingleShot(true);
        wait.start(20);
        co_await wait;
    }
    // If the first caller's download failed there is still no row, and this caller tries for
    // itself. Nothing suspends between the end of the loop and the insert below, so two waiters on
    // the main thread cannot both claim the URL.
    if (std::optional<QString> file = cachedFile(url)) co_return file;
    inFlight_.insert(url);
    std::optional<QString> file;
    try {
        file = co_await download(url);
    } catch (...) {
        // An exception becomes an empty result so that the removal below still runs; a URL left in
        // inFlight_ would keep later callers waiting for ever.
        file.reset();
    }
    inFlight_.remove(url);
    co_return file;
}

QCoro::Task<std::optional<QString>> ImageCache::download(QUrl url) {
    QNetworkRequest request(url);
    request.setTransferTimeout(kTimeoutMs);
    std::unique_ptr<QNetworkReply> reply(network_.get(request));
    co_await qCoro(reply.get()).waitForFinished();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) co_return std::nullopt;
    const QByteArray bytes = reply->readAll();
    // Decoding the bytes keeps out replies that succeed but hold no image, such as an HTML page
    // sent with status 200.
    if (QImage::fromData(bytes).isNull()) co_return std::nullopt;
    const QString path = fileFor(url);
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) co_return std::nullopt;
    // Reached after commit() has put the complete file in place, so a row never names a
    // half-written one. The bare file name is stored, and cachedFile() joins it to the folder
    // again.
    index_->execute(QStringLiteral("INSERT OR REPLACE INTO images (url, file, fetched_at) VALUES (?, ?, ?)"),
                    {url.toString(), QFileInfo(path).fileName(), QDateTime::currentSecsSinceEpoch()});
    co_return path;
}
