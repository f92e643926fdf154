#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/profile.h"
#include "kivo/util/stream.h"
#include "platform/sync_client/sync_database.h"

// The signed-in user's profile: the backend table profile, or the local copy when
// "profile" is local-first. Every profile update made through ProfileTable reaches
// the local copy through mirrorRows.
class ProfileRepository {
public:
    QCoro::Task<std::optional<ProfileRow>> queryCurrent(QString userId);
    Stream<std::optional<ProfileRow>> watchCurrent(QString userId);
    QCoro::Task<void> updateNameOnlineMirrored(QString userId, QString name);
    // Copies rows the backend returned into the local table; stops quietly at the first
    // row that cannot be stored.
    QCoro::Task<void> mirrorRows(QList<ProfileRow> rows);

private:
    static bool localFirst();
    static QCoro::Task<void> upsertLocal(ProfileRow row);
    static std::optional<ProfileRow> rowFromSqlite(const SqlRows& rows);
};
