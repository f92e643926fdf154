/*
 * Works out a connection tile's texts and flags from its row and from the ids of the connections
 * now syncing and importing. forView gathers what the other methods return into one map for the
 * view. Nothing is stored, so a changed row or id needs a new map.
 */
#include "component/bank/wallet_bank_connect/bank_connection_tile.h"

#include "kivo/custom_functions/date_time_format.h"
#include "kivo/internationalization/ff_localizations.h"
#include "l10n/bank_connect_strings.h"

QString BankConnectionTile::label(const BankConnectionRow& row) {
    QString number = row.accountNumber().value_or(QString());
    // "123456789" becomes "6789", while "123" stays whole.
    if (number.size() > 4) number = number.right(4);
    QStringList parts;
    const QString bank = row.fiName().value_or(QString());
    if (!bank.isEmpty()) parts << bank;
    if (!number.isEmpty()) parts << QString::fromUtf8("····") + number;
    return parts.join(QLatin1Char(' '));
}

bool BankConnectionTile::loginRequired(const BankConnectionRow& row) {
    return row.status() == QStringLiteral("login_required");
}

bool BankConnectionTile::active(const BankConnectionRow& row) { return row.status() == QStringLiteral("active"); }

bool BankConnectionTile::importOffer(const BankConnectionRow& row) {
    // A cursor marks an import that has begun and a completion time one that has ended; either
    // withdraws the offer.
    return active(row) && !row.backfillCursor() && !row.backfillCompletedAt();
}

std::optional<QString> BankConnectionTile::freshness(const BankConnectionRow& row, bool syncingHere) {
    if (syncingHere) return BankConnectStrings::syncingNow();
    // The syncing text is settled above, so it shows even for a connection that has no sync yet or
    // needs a login.
    if (loginRequired(row) || !row.lastSync()) return std::nullopt;
    const FFLocalizations l = FFLocalizations::of();
    return BankConnectStrings::updatedAgo(dateTimeFormat(QStringLiteral("relative"), row.lastSync(), l.languageCode()), l);
}

QVariantMap BankConnectionTile::forView(const BankConnectionRow& row, std::optional<qint64> syncingId,
                                        std::optional<qint64> backfillingId) {
    // An empty optional equals no id, so this is false while nothing syncs.
    const bool syncing = syncingId == row.id();
    // The row shows no cursor until the first chunk is in: the run itself says it is on.
    const bool backfilling = backfillingId && *backfillingId == row.id();
    return {{QStringLiteral("id"), row.id()},
            {QStringLiteral("title"), label(row)},
            {QStringLiteral("loginRequired"), loginRequired(row)},
            {QStringLiteral("active"), active(row)},
            {QStringLiteral("syncing"), syncing},
            {QStringLiteral("freshness"), freshness(row, syncing).value_or(QString())},
            {QStringLiteral("importOffer"), importOffer(row) && !backfilling}};
}
