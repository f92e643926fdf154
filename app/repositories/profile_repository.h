#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/dovra_personality.h"
#include "backend/supabase/database/tables/profile.h"
#include "backend/supabase/database/tables/profile_badges_view.h"
#include "backend/supabase/database/tables/profile_with_dovra_personality.h"
#include "kivo/util/stream.h"
#include "repositories/backend_source.h"
#include "repositories/profile_local_source.h"
#include "repositories/profile_remote_source.h"
#include "repositories/repository_registry.h"
#include "repositories/source_selector.h"

// The signed-in user's profile: the backend table profile, or the local copy when
// "profile" is local-first. Profile updates go to the backend and reach the local
// copy through mirrorRows. Watches stay live either way: on the backend they read again
// after every profile write made here.
class ProfileRepository {
public:
    explicit ProfileRepository(RepositoryRegistry& registry);
    // With a remote source of the caller's (a test's fake).
    ProfileRepository(RepositoryContext context, std::unique_ptr<ProfileRemoteSource> remote);

    QCoro::Task<std::optional<ProfileRow>> queryCurrent(QString userId);
    // The user's whole row from the backend: the local copy keeps only some columns.
    QCoro::Task<std::optional<ProfileRow>> queryCurrentAllColumns(QString userId);
    Stream<std::optional<ProfileRow>> watchCurrent(QString userId);
    QCoro::Task<void> updateName(QString userId, QString name);
    // Updates the user's row on the backend and copies the changed row locally.
    QCoro::Task<void> update(QString userId, QJsonObject values);
    // Inserts the user's row on the backend when it has none; true when it did.
    QCoro::Task<bool> insertIfMissing(QString userId, QJsonObject values);
    // Copies rows the backend returned into the local table; stops quietly at the first
    // row that cannot be stored.
    QCoro::Task<void> mirrorRows(QList<ProfileRow> rows);
    // From the backend: the profile joined with its assistant personality, and the
    // user's badge summary.
    QCoro::Task<QList<ProfileWithDovraPersonalityRow>> queryWithPersonality(QString userId);
    QCoro::Task<QList<ProfileBadgesViewRow>> queryBadges(QString userId);
    // From the backend: every assistant personality with its mood and response tone.
    QCoro::Task<QList<DovraPersonalityRow>> queryPersonalities();

private:
    SourceSelector<ProfileSource, ProfileLocalSource, ProfileRemoteSource> sources_;
    // The profile's joined views and the assistant's personalities.
    BackendSource backend_;
};
