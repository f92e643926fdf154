#pragma once

#include <QString>
#include <QVariantMap>
#include <optional>

#include "backend/supabase/database/tables/bank_connection.h"

// What one connection's tile shows, worked out from its row and the sheet's manual sync.
struct BankConnectionTile {
    // "Demo Bank ····6789": the bank's name and the number's last four characters, each
    // left out when empty.
    static QString label(const BankConnectionRow& row);
    // "Syncing now…" while this connection syncs; "Updated <how long ago>" after a sync;
    // none before the first. A connection that needs a new login has no line.
    static std::optional<QString> freshness(const BankConnectionRow& row, bool syncingHere);
    static bool loginRequired(const BankConnectionRow& row);
    static bool active(const BankConnectionRow& row);
    // An active connection that never imported history may still bring in three months.
    static bool importOffer(const BankConnectionRow& row);

    // The tile for the view: id, title, loginRequired, active, syncing, freshness ("" for
    // none), importOffer (none while this connection's history is being brought in).
    static QVariantMap forView(const BankConnectionRow& row, std::optional<qint64> syncingId,
                               std::optional<qint64> backfillingId = std::nullopt);
};
