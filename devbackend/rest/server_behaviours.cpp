#include "rest/server_behaviours.h"

#include <QHash>

#include "auth/crypto.h"
#include "core/api_error.h"
#include "core/column_values.h"

namespace {

std::string rowidList(const std::vector<std::int64_t>& rowids) {
    std::string list;
    for (auto id : rowids) list += (list.empty() ? "" : ",") + std::to_string(id);
    return list;
}

// The whole numbers the query gives, as a list for an IN (...) of later statements.
std::string idList(SqliteConnection& db, const std::string& sql) {
    std::string list;
    for (const auto& row : db.query(sql)) {
        if (const auto* id = std::get_if<std::int64_t>(&row[0])) list += (list.empty() ? "" : ",") + std::to_string(*id);
    }
    return list.empty() ? std::string("NULL") : list;
}

}  // namespace

void ServerBehaviours::beforeInsert(const RelationInfo& relation, QJsonObject& row, const Caller& caller) const {
    // Every input row carries a client_uuid: rows from clients that do not send one get
    // a fresh one so that sync can key them.
    if (relation.name == "input" && relation.hasColumn("client_uuid") &&
        (!row.contains("client_uuid") || row.value("client_uuid").isNull()))
        row.insert("client_uuid", Crypto::newUuid());
    if (relation.name == "input" && relation.hasColumn("version") && !row.contains("version"))
        row.insert("version", 1);
    // A bank link, a vote and a feature suggestion are their caller's own: the client
    // need not name the owner (naming another is refused by the row rules).
    static const QStringList callersOwn{"finverse", "users_feature_request", "other_feature_request"};
    if (callersOwn.contains(relation.name) && relation.hasColumn("user_id") && !caller.isAnonymous() &&
        (!row.contains("user_id") || row.value("user_id").isNull()))
        row.insert("user_id", caller.userId);
    if (relation.hasColumn("created_at") && !row.contains("created_at"))
        row.insert("created_at", ColumnValues::nowTimestampTz());
    // Challenge ids are the server's: they travel in invitation links, so a client must
    // not pick (or guess into) one.
    if (relation.name == "challenge" && row.contains("id"))
        throw ApiError(403, "42501", QStringLiteral("a challenge's id is the server's to make"));
}

QStringList ServerBehaviours::fixedColumns(const RelationInfo& relation) {
    // A vote is cast or withdrawn, never moved to another request (nor, by the owner
    // rule, to another user), so each request's count stays its own; a membership is
    // never moved to another challenge, which would leave the first without its creator.
    static const QHash<QString, QStringList> fixed{{"input", {"client_uuid"}},
                                                   {"challenge_members", {"challenge_id"}},
                                                   {"users_feature_request", {"feature_id"}}};
    QStringList columns;
    for (const QString& c : fixed.value(relation.name)) {
        if (relation.hasColumn(c)) columns << c;
    }
    return columns;
}

ApiError ServerBehaviours::fixedColumnChanged(const RelationInfo& relation, const QString& column) {
    return ApiError(403, "42501", QStringLiteral("%1 of %2 never changes once written").arg(column, relation.name));
}

void ServerBehaviours::beforeUpdate(SqliteConnection& db, const RelationInfo& relation,
                                    const std::vector<std::int64_t>& rowids, const QJsonObject& changes) const {
    if (rowids.empty()) return;
    for (const QString& column : fixedColumns(relation)) {
        if (!changes.contains(column)) continue;
        const std::string quoted = '"' + column.toStdString() + '"';
        const auto moved = db.query("SELECT count(*) FROM \"" + relation.name.toStdString() + "\" WHERE rowid IN (" +
                                        rowidList(rowids) + ") AND " + quoted + " IS NOT NULL AND " + quoted + " IS NOT ?",
                                    {ColumnValues::fromJson(relation.column(column), changes.value(column))});
        if (std::get<std::int64_t>(moved[0][0]) > 0) throw fixedColumnChanged(relation, column);
    }
    if (relation.name != "challenge") return;
    if (changes.keys() == QStringList{QStringLiteral("title")} || changes.isEmpty()) return;
    // Once others have joined, the goal they joined for stays as it was.
    const auto shared = db.query("SELECT count(*) FROM challenge c WHERE c.rowid IN (" + rowidList(rowids) +
                                 ") AND (SELECT count(*) FROM challenge_members m WHERE m.challenge_id = c.id) >= 2");
    if (std::get<std::int64_t>(shared[0][0]) > 0)
        throw ApiError(403, "42501", QStringLiteral("only the title of a challenge with members can change"));
}

void ServerBehaviours::afterWrite(SqliteConnection& db, const RelationInfo& relation,
                                  const std::vector<std::int64_t>& rowids) const {
    if (relation.name != "challenge_members" || rowids.empty()) return;
    const auto twice = db.query("SELECT count(*) FROM challenge_members m WHERE m.rowid IN (" + rowidList(rowids) +
                                ") AND (SELECT count(*) FROM challenge_members o WHERE o.challenge_id = m.challenge_id "
                                "AND o.user_id IS m.user_id) > 1");
    if (std::get<std::int64_t>(twice[0][0]) > 0)
        throw ApiError(409, "23505",
                       QStringLiteral("duplicate key value violates unique constraint \"challenge_members_challenge_user\""));
}

void ServerBehaviours::afterInsert(SqliteConnection& db, const RelationInfo& relation,
                                   const std::vector<std::int64_t>& rowids, const Caller& caller) const {
    if (relation.name == "profile" && !rowids.empty()) addBadgeCounters(db, rowids);
    // A new wallet shows at once for its creator: the server makes the creator's
    // membership as owner.
    const RelationInfo* members = catalog_.relation("wallet_members");
    if (relation.name == "wallet" && members && members->hasColumn("wallet_id") && members->hasColumn("user_id") &&
        !caller.isAnonymous()) {
        QStringList cols{"wallet_id", "user_id"};
        QStringList values{"w.id", "?"};
        const std::string uid = caller.userId.toStdString();
        std::vector<SqlValue> binds{uid};
        if (members->hasColumn("role")) cols << "role", values << "'Owner'";
        // The new wallet comes last in the creator's order.
        if (members->hasColumn("sequence")) {
            cols << "sequence", values << "(SELECT coalesce(max(s.sequence) + 1, 0) FROM wallet_members s WHERE s.user_id = ?)";
            binds.push_back(uid);
        }
        if (members->hasColumn("join_at")) cols << "join_at", values << "strftime('%Y-%m-%dT%H:%M:%f','now') || '+00:00'";
        if (members->hasColumn("created_at"))
            cols << "created_at", values << "strftime('%Y-%m-%dT%H:%M:%f','now') || '+00:00'";
        const std::string sql = ("INSERT INTO wallet_members (" + cols.join(", ") + ") SELECT " + values.join(", ") +
                                 " FROM wallet w WHERE w.rowid IN (" + QString::fromStdString(rowidList(rowids)) +
                                 ") AND NOT EXISTS (SELECT 1 FROM wallet_members m WHERE m.wallet_id = w.id AND "
                                 "m.user_id = ?)")
                                    .toStdString();
        binds.push_back(uid);
        db.run(sql, binds);
    }
}

// A new profile comes with its owner's one row of badge counters, all at 0 (the app
// only ever updates that row).
void ServerBehaviours::addBadgeCounters(SqliteConnection& db, const std::vector<std::int64_t>& profileRowids) const {
    const RelationInfo* counters = catalog_.relation("badge_reward");
    if (!counters || !counters->hasColumn("user_id")) return;
    QStringList cols{"user_id"}, values{"p.id"};
    for (const char* column : {"budget_badge", "savings_badge", "recurring_savings_badge", "debt_badge", "perfect_week",
                               "perfect_month"}) {
        if (counters->hasColumn(column)) cols << column, values << "0";
    }
    if (counters->hasColumn("created_at"))
        cols << "created_at", values << "strftime('%Y-%m-%dT%H:%M:%f','now') || '+00:00'";
    db.run(("INSERT INTO badge_reward (" + cols.join(", ") + ") SELECT " + values.join(", ") +
            " FROM profile p WHERE p.rowid IN (" + QString::fromStdString(rowidList(profileRowids)) +
            ") AND NOT EXISTS (SELECT 1 FROM badge_reward b WHERE b.user_id = p.id)")
               .toStdString());
}

void ServerBehaviours::run(SqliteConnection& db, const QString& relation, const QStringList& columns,
                           const std::string& sql) const {
    const RelationInfo* r = catalog_.relation(relation);
    if (!r) return;
    for (const QString& c : columns) {
        if (!r->hasColumn(c)) return;
    }
    db.run(sql);
}

void ServerBehaviours::beforeDelete(SqliteConnection& db, const RelationInfo& relation,
                                    const std::vector<std::int64_t>& rowids) const {
    if (rowids.empty()) return;
    const std::string rows = rowidList(rowids);
    // A category takes its transactions, recurring definitions, subcategories and
    // budget links with it; a budget of the category stays, without its category.
    // Every row goes by its own delete, so the sync stream names each one.
    if (relation.name == "category") {
        const std::string ids = "(SELECT id FROM category WHERE rowid IN (" + rows + "))";
        const std::string subIds = "(SELECT id FROM subcategory WHERE category_id IN " + ids + ")";
        run(db, "input", {"category_id", "subcategory_id"},
            "DELETE FROM input WHERE category_id IN " + ids + " OR subcategory_id IN " + subIds);
        run(db, "recurring_transactions", {"category_id"},
            "DELETE FROM recurring_transactions WHERE category_id IN " + ids);
        run(db, "budget_category_links", {"category_id"}, "DELETE FROM budget_category_links WHERE category_id IN " + ids);
        run(db, "budget", {"category_id"}, "UPDATE budget SET category_id = NULL WHERE category_id IN " + ids);
        run(db, "subcategory", {"category_id"}, "DELETE FROM subcategory WHERE category_id IN " + ids);
        return;
    }
    // A subcategory takes its transactions; recurring definitions keep their category.
    if (relation.name == "subcategory") {
        const std::string ids = "(SELECT id FROM subcategory WHERE rowid IN (" + rows + "))";
        run(db, "input", {"subcategory_id"}, "DELETE FROM input WHERE subcategory_id IN " + ids);
        run(db, "recurring_transactions", {"subcategory_id"},
            "UPDATE recurring_transactions SET subcategory_id = NULL WHERE subcategory_id IN " + ids);
        return;
    }
    // A savings goal, a debt or a loan takes the transactions that belong to it or move
    // money into or out of it (a goal also its challenge memberships), all or nothing.
    if (relation.name == "savings" || relation.name == "debt" || relation.name == "loan") {
        deleteRecordRows(db, relation.name, rows);
        return;
    }
    if (relation.name == "challenge") {
        deleteChallengeRows(db, rows);
        return;
    }
    if (relation.name == "challenge_members") {
        deleteMembershipRows(db, rows);
        return;
    }
    // A budget takes its link rows with it.
    if (relation.name != "budget") return;
    for (const char* links : {"budget_category_links", "budget_wallet_links"}) {
        const RelationInfo* r = catalog_.relation(links);
        if (!r || !r->hasColumn("budget_id")) continue;
        db.run(std::string("DELETE FROM ") + links + " WHERE budget_id IN (SELECT id FROM budget WHERE rowid IN (" +
               rowidList(rowids) + "))");
    }
}

void ServerBehaviours::deleteRecordRows(SqliteConnection& db, const QString& record, const std::string& rows) const {
    const std::string ids = "(SELECT id FROM " + record.toStdString() + " WHERE rowid IN (" + rows + "))";
    const std::string own = record.toStdString() + "_id";
    const std::string linking = "linking_" + own;
    struct Dependants {
        QString table;
        QStringList columns;
        std::string match;
    };
    std::vector<Dependants> dependants{{"input", {QString::fromStdString(own), QString::fromStdString(linking)},
                                        own + " IN " + ids + " OR " + linking + " IN " + ids}};
    // The savings row behind a challenge membership goes only with it: a member leaves by
    // deleting the membership, the creator's goes with the challenge.
    const RelationInfo* memberships = catalog_.relation("challenge_members");
    const auto usedBy = [&] { return db.query("SELECT count(*) FROM challenge_members WHERE savings_id IN " + ids); };
    if (record == "savings" && memberships && memberships->hasColumn("savings_id") &&
        std::get<std::int64_t>(usedBy()[0][0]) > 0) {
        throw ApiError(403, "42501",
                       QStringLiteral("a challenge membership's savings row goes only with the membership: leave the "
                                      "challenge, or delete it"));
    }
    for (const Dependants& d : dependants) {
        const RelationInfo* r = catalog_.relation(d.table);
        if (!r || !r->hasColumn("user_id")) continue;
        bool hasAll = true;
        for (const QString& c : d.columns) hasAll = hasAll && r->hasColumn(c);
        if (!hasAll) continue;
        // Another user's row (a member of a shared wallet or challenge) is not the
        // caller's to take along: the whole delete is refused.
        const auto others = db.query("SELECT count(*) FROM " + d.table.toStdString() + " WHERE (" + d.match +
                                     ") AND user_id IS NOT current_user_id()");
        if (std::get<std::int64_t>(others[0][0]) > 0) {
            throw ApiError(403, "42501",
                           QStringLiteral("row-level security policy forbids deleting from table \"%1\"").arg(d.table));
        }
        db.run("DELETE FROM " + d.table.toStdString() + " WHERE " + d.match);
    }
}

void ServerBehaviours::deleteChallengeRows(SqliteConnection& db, const std::string& rows) const {
    const std::string ids = "(SELECT id FROM challenge WHERE rowid IN (" + rows + "))";
    const auto shared = db.query("SELECT count(*) FROM challenge c WHERE c.rowid IN (" + rows +
                                 ") AND (SELECT count(*) FROM challenge_members m WHERE m.challenge_id = c.id) >= 2");
    if (std::get<std::int64_t>(shared[0][0]) > 0)
        throw ApiError(403, "42501", QStringLiteral("a challenge with members cannot be deleted"));
    const std::string savings = idList(db, "SELECT savings_id FROM challenge_members WHERE challenge_id IN " + ids);
    db.run("DELETE FROM input WHERE challenge_id IN " + ids);
    db.run("DELETE FROM challenge_members WHERE challenge_id IN " + ids);
    db.run("DELETE FROM savings WHERE type IS 'challenge' AND id IN (" + savings + ")");
}

void ServerBehaviours::deleteMembershipRows(SqliteConnection& db, const std::string& rows) const {
    db.run("DELETE FROM input WHERE EXISTS (SELECT 1 FROM challenge_members m WHERE m.rowid IN (" + rows +
           ") AND m.challenge_id = input.challenge_id AND m.user_id IS input.user_id)");
    const std::string savings = idList(db, "SELECT savings_id FROM challenge_members WHERE rowid IN (" + rows + ")");
    // The membership lets go of its savings row first, so the row can go before it.
    db.run("UPDATE challenge_members SET savings_id = NULL WHERE rowid IN (" + rows + ")");
    db.run("DELETE FROM savings WHERE type IS 'challenge' AND id IN (" + savings + ")");
}

QString ServerBehaviours::presentedInvite(SqliteConnection& db, const RelationInfo& relation, const FilterNode& where,
                                          std::vector<SqlValue>& binds) const {
    if (relation.name != "wallet_invites" || !relation.hasColumn("is_active") || where.negated) return {};
    for (const FilterNode& node : where.children) {
        const FilterCondition& c = node.condition;
        if (node.kind != FilterNode::Kind::Condition || node.negated || c.negated || c.column != "id" || c.op != "eq")
            continue;
        db.run("INSERT OR IGNORE INTO _invite_presentations(invite_id, user_id) "
               "SELECT id, current_user_id() FROM wallet_invites WHERE id = ? AND is_active AND current_user_id() IS NOT NULL",
               {c.value.toStdString()});
        binds.push_back(c.value.toStdString());
        return QStringLiteral("(id = ? AND is_active)");
    }
    return {};
}
