#pragma once

#include <QJsonObject>
#include <QList>

#include "repositories/profile_source.h"

class RepositoryChanges;

// Profiles on the backend: the table profile. A watch reads again after every write the
// repositories make to profiles. Tests derive fakes from it.
class ProfileRemoteSource : public ProfileSource {
public:
    explicit ProfileRemoteSource(RepositoryChanges& changes);

    QCoro::Task<std::optional<ProfileRow>> queryCurrent(QString userId) override;
    Stream<std::optional<ProfileRow>> watchCurrent(QString userId) override;

    // The changed rows as the backend returns them.
    virtual QCoro::Task<QList<ProfileRow>> update(QString userId, QJsonObject values);
    // Inserts the user's row when it has none; true when it did.
    virtual QCoro::Task<bool> insertIfMissing(QString userId, QJsonObject values);

private:
    RepositoryChanges& changes_;
};
