#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/dovra_island.h"
#include "repositories/backend_source.h"

class RepositoryRegistry;

// The user's island as the backend keeps it (table dovra_island, one row per user),
// so that it follows the user to another device. Backend only; each call gives up
// after its time limit and throws when its request fails.
class DovraIslandRepository {
public:
    explicit DovraIslandRepository(RepositoryRegistry& registry);

    // The user's row; none when there is none.
    QCoro::Task<std::optional<DovraIslandRow>> queryOwn(QString userId, int timeoutMs);
    // Writes the user's row whole (user_id is stamped here), making it when missing.
    QCoro::Task<void> upsertOwn(QString userId, QJsonObject values, int timeoutMs);

private:
    BackendSource backend_;
};
