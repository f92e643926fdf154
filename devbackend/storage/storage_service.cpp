/*
 * Keeps objects as files under the storage folder, with one SQLite record each for owner, content
 * type and size. A fixed table of buckets decides who may write and read; upload and download
 * consult it and check the path before they touch the disk. User uploads and the server's own
 * objects both end in store, which settles ownership and then writes the file and its record.
 * Downloads go by the record first and fall back to the compiled-in icons when there is none.
 */
#include "storage/storage_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include "core/api_error.h"
#include "core/column_values.h"
#include "storage/built_in_icons.h"
#include "storage/import_template.h"

namespace {

struct Bucket {
    bool publicRead;
    bool usersMayUpload;
    bool ownFolderOnly;  // uploads must sit under the uploader's user-id folder
};

const QHash<QString, Bucket>& buckets() {
    static const QHash<QString, Bucket> all{
        {"input-image", {true, true, true}},
        {"category-icon-current", {true, false, false}},
        // The older icon set, read through icon URLs stored with older categories.
        {"Category Icon New", {true, false, false}},
        // Users' own statements: readable only by their owner.
        {"import-csv", {false, true, true}},
    };
    return all;
}

// The reference stays valid for the whole run, because it points into a static table that is never
// changed.
const Bucket& bucketOrThrow(const QString& name) {
    const auto it = buckets().constFind(name);
    if (it == buckets().constEnd()) throw ApiError(404, "NoSuchBucket", QStringLiteral("Bucket not found"));
    return *it;
}

// Object paths are relative and plain: no "..", no empty or absolute parts, no
// backslashes or control characters, so a path can never leave its bucket's folder.
void requireSafePath(const QString& path) {
    bool bad = path.isEmpty() || path.size() > 1024 || path.startsWith(QLatin1Char('/')) ||
               path.contains(QLatin1Char('\\'));
    // Splitting keeps empty parts, so "a//b" and "a/" are refused as well as "a/../b".
    for (const QString& part : path.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == "." || part == "..") bad = true;
    }
    for (const QChar c : path) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) bad = true;
    }
    // The path is cut to 200 characters, so an overlong key does not come back whole in the error.
    if (bad) throw ApiError(400, "InvalidKey", QStringLiteral("Invalid key: %1").arg(path.left(200)));
}

}  // namespace

QString StorageService::contentTypeFor(const QString& path) {
    static const QHash<QString, QString> types{
        {"png", "image/png"},  {"jpg", "image/jpeg"}, {"jpeg", "image/jpeg"}, {"gif", "image/gif"},
        {"webp", "image/webp"}, {"heic", "image/heic"}, {"svg", "image/svg+xml"}, {"csv", "text/csv"},
        {"json", "application/json"}, {"txt", "text/plain"}, {"pdf", "application/pdf"},
        {"m4a", "audio/mp4"}, {"wav", "audio/wav"}, {"mp3", "audio/mpeg"},
    };
    // Goes by what follows the last dot, in lower case: "u1/Photo.JPG" gives "image/jpeg". A
    // missing or unlisted suffix gives the general binary type.
    return types.value(QFileInfo(path).suffix().toLower(), "application/octet-stream");
}

QString StorageService::filePath(const QString& bucket, const QString& path) const {
    return settings_.storageDir + '/' + bucket + '/' + path;
}

void StorageService::store(const QString& bucket, const QString& path, const QByteArray& bytes, const QString& owner,
                           bool upsert) {
    auto& db = db_.connection();
    // The transaction opens before the lookup, so the owner check, the file and the record belong
    // to one unit; a throw on the way leaves commit unreached.
    WriteTransaction tx(db);
    const auto existing = db.query("SELECT owner FROM _storage_objects WHERE bucket = ? AND path = ?",
                                   {bucket.toStdString(), path.toStdString()});
    if (!existing.empty()) {
        if (!upsert) throw ApiError(409, "Duplicate", QStringLiteral("The resource already exists"));
        const auto* previousOwner = std::get_if<std::string>(&existing[0][0]);
        // A record with a null owner, as put leaves it, counts as someone else's: a user's upsert
        // over it gets 403. An empty owner, the server itself, skips this test.
        if (!owner.isEmpty() && (!previousOwner || *previousOwner != owner.toStdString()))
            throw ApiError(403, "Unauthorized", QStringLiteral("new row violates row-level security policy"));
    }
    const QString file = filePath(bucket, path);
    QDir().mkpath(QFileInfo(file).absolutePath());
    // QSaveFile writes to a temporary file and renames it on commit, so a failed or short write
    // leaves the earlier picture whole.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        throw ApiError(500, "InternalError", QStringLiteral("could not store the object"));
    // Comes after the file's commit, so a file that could not be written gets no new record.
    db.run("INSERT OR REPLACE INTO _storage_objects(bucket, path, owner, content_type, size, created_at) "
           "VALUES (?, ?, ?, ?, ?, ?)",
           {bucket.toStdString(), path.toStdString(), owner.isEmpty() ? SqlValue{} : SqlValue{owner.toStdString()},
            contentTypeFor(path).toStdString(), static_cast<std::int64_t>(bytes.size()),
            ColumnValues::nowTimestampTz().toStdString()});
    tx.commit();
}

HttpReply StorageService::upload(const QString& bucket, const QString& path, const QByteArray& bytes, bool upsert,
                                 const Caller& caller) {
    const Bucket& rules = bucketOrThrow(bucket);
    requireSafePath(path);
    // For user "u1" in "input-image", "u1/a.png" passes and "u2/a.png" gets 403. The user id must
    // be the whole first folder, not just a prefix of it.
    if (caller.isAnonymous() || !rules.usersMayUpload ||
        (rules.ownFolderOnly && path.section(QLatin1Char('/'), 0, 0) != caller.userId)) {
        throw ApiError(403, "Unauthorized", QStringLiteral("new row violates row-level security policy"));
    }
    store(bucket, path, bytes, caller.userId, upsert);
    return HttpReply::json(200, QJsonObject{{"Key", bucket + '/' + path}});
}

HttpReply StorageService::download(const QString& bucket, const QString& path, bool viaPublicUrl,
                                   const Caller& caller) {
    const Bucket& rules = bucketOrThrow(bucket);
    requireSafePath(path);
    // Answered before the owner rule below, since the template lies in a bucket that is otherwise
    // private and has to reach anonymous callers too.
    if (const std::optional<QByteArray> csv = importTemplate(bucket, path))
        return HttpReply{200, *csv, contentTypeFor(path).toStdString(), {}, {}};
    const auto rows = db_.connection().query("SELECT owner, content_type FROM _storage_objects WHERE bucket = ? AND path = ?",
                                             {bucket.toStdString(), path.toStdString()});
    // One error serves each miss below, so someone else's private object looks the same as one
    // that does not exist.
    const auto notFound = ApiError(404, "not_found", QStringLiteral("Object not found"));
    if (rows.empty()) {
        // The icon buckets' own pictures, unless an object was stored in their place.
        if (const std::optional<QByteArray> icon = builtInIcon(bucket, path); icon && rules.publicRead) {
            HttpReply reply{200, *icon, contentTypeFor(path).toStdString(), {}, {}};
            reply.headers.emplace_back("Cache-Control", "max-age=3600");
            return reply;
        }
        throw notFound;
    }
    // In a private bucket even the owner gets nothing through the public URL, and an object
    // without an owner is readable by nobody.
    if (!rules.publicRead) {
        const auto* owner = std::get_if<std::string>(&rows[0][0]);
        if (viaPublicUrl || caller.isAnonymous() || !owner || *owner != caller.userId.toStdString()) throw notFound;
    }
    QFile file(filePath(bucket, path));
    if (!file.open(QIODevice::ReadOnly)) throw notFound;
    // The type is the one recorded when the object was stored, not worked out again from the path.
    HttpReply reply{200, file.readAll(), std::get<std::string>(rows[0][1]), {}, {}};
    reply.headers.emplace_back("Cache-Control", "max-age=3600");
    return reply;
}

void StorageService::put(const QString& bucket, const QString& path, const QByteArray& bytes) {
    // An empty owner with upsert set stores a null owner and replaces whatever is there. The
    // bucket's upload rules are applied in upload, so this can also fill buckets that users may
    // not write to.
    store(bucket, path, bytes, QString(), true);
}

void StorageService::removeOwnedBy(const QString& userId) {
    auto& db = db_.connection();
    // The records are the only list of the user's files, so they are read before the rows are
    // deleted. A file already gone from disk does not stop the rest.
    const auto rows = db.query("SELECT bucket, path FROM _storage_objects WHERE owner = ?", {userId.toStdString()});
    for (const auto& r : rows)
        QFile::remove(filePath(QString::fromStdString(std::get<std::string>(r[0])),
                               QString::fromStdString(std::get<std::string>(r[1]))));
    db.run("DELETE FROM _storage_objects WHERE owner = ?", {userId.toStdString()});
}
