#pragma once

#include <QList>
#include <QString>

#include "platform/sync_client/sync_database.h"
#include "repositories/profile_source.h"

class LocalDatabase;

// The profile in the local database: the table profile, a copy of the backend's rows.
class ProfileLocalSource : public ProfileSource {
public:
    explicit ProfileLocalSource(LocalDatabase& database);

    QCoro::Task<std::optional<ProfileRow>> queryCurrent(QString userId) override;
    Stream<std::optional<ProfileRow>> watchCurrent(QString userId) override;

    // Copies of backend rows and writes, never uploaded.
    QCoro::Task<void> upsertCopies(QList<ProfileRow> rows);
    QCoro::Task<void> updateNameCopy(QString userId, QString name);

private:
    QCoro::Task<void> upsertCopy(ProfileRow row);

    LocalDatabase& database_;
};
