#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "repositories/local_mirror.h"
#include "repositories/repository_registry.h"

#include "backend/supabase/database/tables/profile.h"
#include "kivo/util/stream.h"
#include "platform/sync_client/sync_database.h"

// The signed-in user's profile: the backend table profile, or the local copy when
// "profile" is local-first. Profile updates go to the backend and reach the local
// copy through mirrorRows.
class ProfileRepository {
public:
    explicit ProfileRepository(RepositoryRegistry& registry);

    QCoro::Task<std::optional<ProfileRow>> queryCurrent(QString userId);
    Stream<std::optional<ProfileRow>> watchCurrent(QString userId);
    QCoro::Task<void> updateNameOnlineMirrored(QString userId, QString name);
    // Updates the user's row on the backend and copies the changed row locally.
    QCoro::Task<void> updateOnlineMirrored(QString userId, QJsonObject values);
    // Inserts the user's row on the backend when it has none; true when it did.
    QCoro::Task<bool> insertIfMissing(QString userId, QJsonObject values);
    // Copies rows the backend returned into the local table; stops quietly at the first
    // row that cannot be stored.
    QCoro::Task<void> mirrorRows(QList<ProfileRow> rows);

private:
    bool localFirst() const;
    QCoro::Task<void> upsertLocal(ProfileRow row);
    static std::optional<ProfileRow> rowFromSqlite(const SqlRows& rows);

    RepositoryContext context_;
    LocalMirror mirror_;
};
