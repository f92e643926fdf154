/*
 * Runs one SQL script that replaces two triggers on users_feature_request, each adjusting votes in
 * the feature_request row that feature_id names.
 */
#include "core/feature_votes.h"

#include <QString>

namespace {

QString addVote(const char* row) {
    return QStringLiteral("UPDATE feature_request SET votes = COALESCE(votes, 0) + 1 WHERE id = %1.feature_id;")
        .arg(QLatin1String(row));
}

// The two-argument max is SQLite's scalar form: a null or 0 count gives max(-1, 0) = 0.
QString takeVote(const char* row) {
    return QStringLiteral("UPDATE feature_request SET votes = max(COALESCE(votes, 0) - 1, 0) WHERE id = %1.feature_id;")
        .arg(QLatin1String(row));
}

}  // namespace

void createFeatureVoteTriggers(SqliteConnection& db, const SchemaCatalog& catalog) {
    const RelationInfo* requests = catalog.relation(QStringLiteral("feature_request"));
    const RelationInfo* votes = catalog.relation(QStringLiteral("users_feature_request"));
    // SQLite allows AFTER triggers on tables only, and a column missing from a trigger's body
    // would make the vote's own insert or delete fail when it fires.
    if (!requests || !votes || requests->isView || votes->isView || !requests->hasColumn(QStringLiteral("votes")) ||
        !votes->hasColumn(QStringLiteral("feature_id")))
        return;
    const QString sql =
        "DROP TRIGGER IF EXISTS _feature_vote_cast; "
        "CREATE TRIGGER _feature_vote_cast AFTER INSERT ON users_feature_request BEGIN " + addVote("NEW") + " END; "
        "DROP TRIGGER IF EXISTS _feature_vote_withdrawn; "
        "CREATE TRIGGER _feature_vote_withdrawn AFTER DELETE ON users_feature_request BEGIN " + takeVote("OLD") + " END;";
    db.exec(sql.toStdString());
}
