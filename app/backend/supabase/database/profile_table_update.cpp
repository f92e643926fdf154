/*
 * Updates the matching profile rows, waits until the profile repository has mirrored the returned
 * ones, and then yields an empty list whatever changed.
 */
#include "backend/supabase/database/tables/profile.h"

#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"

QCoro::Task<QList<ProfileRow>> ProfileTable::update(const QJsonObject& values, ApplyQuery matchRows) const {
    // The base class is named explicitly because a plain update call would find this method again.
    const QList<ProfileRow> changed = co_await SupabaseTable<ProfileRow>::update(values, std::move(matchRows), true);
    co_await RepositoryRegistry::instance().profile().mirrorRows(changed);
    co_return QList<ProfileRow>{};
}
