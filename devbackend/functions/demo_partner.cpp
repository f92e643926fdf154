/*
 * Creates a second demo user who shares a wallet with the first. The account comes first, because
 * its id goes into every row that follows: profile, own wallet, memberships, challenge and one
 * entry. Those rows are written in one transaction, and listeners are notified once it is
 * committed.
 */
#include "functions/demo_partner.h"

#include <QDate>
#include <QJsonObject>

#include "auth/crypto.h"
#include "core/column_values.h"
#include "functions/demo_seed.h"

namespace DemoPartner {

void addDemoPartner(Database& db, const SchemaCatalog& catalog, AuthService& auth, const QString& password,
                    qint64 sharedWalletId) {
    auto& conn = db.connection();
    // An existing partner account ends the function here, so a repeated run adds nothing.
    if (!conn.query("SELECT 1 FROM _auth_users WHERE email = ?", {std::string(kPartnerEmail)}).empty()) return;
    const QString userId = auth.createUser(kPartnerEmail, password, QJsonObject{{"name", "Sam"}});
    WriteTransaction tx(conn);
    DemoSeed::insert(conn, catalog, "profile",
                     QJsonObject{{"id", userId}, {"name", "Sam"}, {"base_currency", "USD"}, {"initial_setup", true},
                                 {"walkthrough_completed", true}, {"month_start", 1}, {"dovra_language", "en"},
                                 {"dovra_personality_id", 4}, {"newsletter_subscribe", false}, {"isInvited", true},
                                 {"timezone", "UTC"}});
    const QString now = ColumnValues::nowTimestampTz();
    const std::int64_t ownRow = DemoSeed::insert(
        conn, catalog, "wallet",
        QJsonObject{{"name", "Sam's wallet"}, {"user_id", userId}, {"currency_code", "USD"}, {"currency_symbol", "$"},
                    {"initial_balance", 100.0}, {"type", "cash"}, {"to_be_deleted", false}});
    // insert() returns a rowid, while other tables refer to the wallet by its id column, so the id
    // is read back first.
    const auto own = conn.query("SELECT id FROM wallet WHERE rowid = ?", {ownRow});
    if (!own.empty()) {
        DemoSeed::insert(conn, catalog, "wallet_members",
                         QJsonObject{{"wallet_id", qint64(std::get<std::int64_t>(own[0][0]))}, {"user_id", userId},
                                     {"role", "Owner"}, {"sequence", 0}, {"is_archived", false}, {"is_locked", false},
                                     {"join_at", now}});
    }
    // The shared wallet gets place 1, after the partner's own at 0, and the role Member instead of
    // Owner.
    DemoSeed::insert(conn, catalog, "wallet_members",
                     QJsonObject{{"wallet_id", sharedWalletId}, {"user_id", userId}, {"role", "Member"},
                                 {"sequence", 1}, {"is_archived", false}, {"is_locked", false}, {"join_at", now}});
    // The partner has joined the demo user's challenge.
    const auto challenge = conn.query(
        "SELECT c.id FROM challenge c JOIN wallet w ON w.user_id = c.user_id WHERE w.id = ? ORDER BY c.created_at LIMIT 1",
        {std::int64_t(sharedWalletId)});
    // The query goes from the shared wallet to its owner and takes that owner's oldest challenge.
    // With none, the partner joins nothing and the seed goes on.
    if (!challenge.empty()) {
        // The partner gets a savings row of their own for the challenge. It must exist before the
        // membership row, which ties the two together by savings_id. Unlike the wallet and savings
        // ids, the challenge id is text.
        const qint64 savingsId = DemoSeed::idOf(
            conn, "savings",
            DemoSeed::insert(conn, catalog, "savings",
                             QJsonObject{{"type", "challenge"}, {"user_id", userId}, {"created_at", now}}));
        DemoSeed::insert(conn, catalog, "challenge_members",
                         QJsonObject{{"challenge_id", QString::fromStdString(std::get<std::string>(challenge[0][0]))},
                                     {"savings_id", savingsId},
                                     {"user_id", userId}, {"created_at", now}});
    }
    // One entry of the partner's in the shared wallet, in its first expense category.
    const auto category = conn.query("SELECT id FROM category WHERE wallet_id = ? AND type = 'Expense' ORDER BY id LIMIT 1",
                                     {std::int64_t(sharedWalletId)});
    // wallet_id is the shared wallet but user_id is the partner, which makes this another member's
    // entry for the demo user. If the wallet has no expense category, category_id is null and the
    // entry is still added.
    DemoSeed::insert(conn, catalog, "input",
                     QJsonObject{{"item", "Dinner together"}, {"amount", 36.0},
                                 {"category_id", category.empty() ? QJsonValue() : QJsonValue(qint64(std::get<std::int64_t>(category[0][0])))},
                                 {"wallet_id", sharedWalletId}, {"user_id", userId},
                                 {"date", QDate::currentDate().addDays(-1).toString(Qt::ISODate)}, {"type", "Expense"},
                                 {"client_uuid", Crypto::newUuid()}, {"created_at", now}, {"version", 1}});
    // Committing first means that whoever reacts to the notification reads the finished rows.
    tx.commit();
    db.notifyChanged();
}

}  // namespace DemoPartner
