#include "repositories/remote_config_flags.h"

#include "backend/supabase/database/tables/remote_config.h"

QCoro::Task<std::optional<bool>> queryRemoteConfigFlag(QString item) {
    SupabaseTable<RemoteConfigRow>::ApplyQuery byItem = [item](PostgrestQuery q) {
        return q.eq(QStringLiteral("item"), item);
    };
    const QList<RemoteConfigRow> rows = co_await RemoteConfigTable().queryRows(std::move(byItem));
    if (rows.isEmpty()) co_return std::nullopt;
    co_return rows.first().trueFalse();
}
