#pragma once

#include <QString>

#include "core/backend_settings.h"
#include "core/caller.h"
#include "core/database.h"
#include "core/http_reply.h"

// "/storage/v1/object/...": the buckets' files on disk, their records in SQLite.
class StorageService {
public:
    StorageService(Database& db, const BackendSettings& settings) : db_(db), settings_(settings) {}

    // POST/PUT "/object/<bucket>/<path>"; without upsert an existing object is kept.
    HttpReply upload(const QString& bucket, const QString& path, const QByteArray& bytes, bool upsert,
                     const Caller& caller);
    // GET "/object/public/<bucket>/<path>" (public) or "/object/<bucket>/<path>" (signed in).
    HttpReply download(const QString& bucket, const QString& path, bool viaPublicUrl, const Caller& caller);
    // Adds an object as the server itself (seed artwork).
    void put(const QString& bucket, const QString& path, const QByteArray& bytes);
    // Removes every object the user uploaded (account deletion).
    void removeOwnedBy(const QString& userId);

    static QString contentTypeFor(const QString& path);

private:
    QString filePath(const QString& bucket, const QString& path) const;
    void store(const QString& bucket, const QString& path, const QByteArray& bytes, const QString& owner, bool upsert);

    Database& db_;
    const BackendSettings& settings_;
};
