/*
 * Deletes a user's rows in one write transaction, finding most tables through the catalog by their
 * column names. Contents of owned containers go first, then the containers, then rows with the
 * user's id, then rows whose references no longer resolve. The underscore tables are listed by
 * name and come last.
 */
#include "functions/account_deletion.h"

#include "core/schema_builder.h"

namespace {

QString q(const QString& name) { return '"' + name + '"'; }

}  // namespace

void AccountDeletion::deleteUser(const QString& userId) {
    auto& db = db_.connection();
    const std::string uid = userId.toStdString();
    WriteTransaction tx(db);
    // Constraints are checked at commit, after the orphan sweep below.
    db.exec("PRAGMA defer_foreign_keys = ON");
    QStringList ownedContainers;
    if (const RelationInfo* wallet = catalog_.relation("wallet"); wallet && wallet->hasColumn("user_id"))
        ownedContainers << "wallet";
    if (const RelationInfo* challenge = catalog_.relation("challenge"); challenge && challenge->hasColumn("user_id"))
        ownedContainers << "challenge";
    // Contents go before their container, because the subquery finds them through container rows
    // that must still exist. They go whoever wrote them: another member's row in an owned wallet
    // is deleted too.
    for (const QString& container : ownedContainers) {
        const QString column = container + "_id";
        for (const RelationInfo& r : catalog_.relations()) {
            if (r.isView || !r.hasColumn(column)) continue;
            db.run(("DELETE FROM " + q(r.name) + " WHERE " + q(column) + " IN (SELECT id FROM " + q(container) +
                    " WHERE user_id = ?)")
                       .toStdString(),
                   {uid});
        }
        db.run(("DELETE FROM " + q(container) + " WHERE user_id = ?").toStdString(), {uid});
    }
    for (const RelationInfo& r : catalog_.relations()) {
        if (r.isView) continue;
        if (r.hasColumn("user_id")) db.run(("DELETE FROM " + q(r.name) + " WHERE user_id = ?").toStdString(), {uid});
        if (r.name == "profile") db.run("DELETE FROM profile WHERE id = ?", {uid});
    }
    // Rows of others that pointed at what went (budget links, subcategories of a
    // deleted category, ...) go too, until nothing dangles.
    for (bool removed = true; removed;) {
        // A deletion can orphan rows in a table this pass has already checked, so it asks for
        // another pass. The loop ends with the first pass that deletes nothing.
        removed = false;
        for (const RelationInfo& r : catalog_.relations()) {
            if (r.isView) continue;
            for (const ColumnInfo& c : r.columns) {
                QString table, target;
                if (!SchemaBuilder::foreignKeyTarget(catalog_, c, &table, &target) || c.name == "user_id") continue;
                // A NULL reference points at nothing, so its row stays.
                db.run(("DELETE FROM " + q(r.name) + " WHERE " + q(c.name) + " IS NOT NULL AND " + q(c.name) +
                        " NOT IN (SELECT " + q(target) + " FROM " + q(table) + ')')
                           .toStdString());
                // sqlite3_changes counts the latest statement only, so read it before running
                // another.
                if (sqlite3_changes(db.handle()) > 0) removed = true;
            }
        }
    }
    for (const char* sql : {"DELETE FROM _auth_refresh_tokens WHERE user_id = ?", "DELETE FROM _auth_sessions WHERE user_id = ?",
                            "DELETE FROM _auth_identities WHERE user_id = ?", "DELETE FROM _auth_one_time_tokens WHERE user_id = ?",
                            "DELETE FROM _push_tokens WHERE user_id = ?", "DELETE FROM _auth_users WHERE id = ?"})
        db.run(sql, {uid});
    storage_.removeOwnedBy(userId);
    tx.commit();
    // Comes after the commit, when other connections can see the deletion.
    db_.notifyChanged();
}
