/*
 * Gives the demo user a linked bank account. It builds a list of postings, registers them with
 * BankDataService as a login, and stores the refresh token it gets back in a finverse row tied to
 * a wallet. The login has to come first, since the row needs its token.
 */
#include "functions/demo_bank_data_seed.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>

#include "core/column_values.h"
#include "core/sqlite_connection.h"
#include "functions/demo_seed.h"

namespace DemoSeed {

void addDemoBankDataLink(Database& db, const SchemaCatalog& catalog, BankDataService& bankData) {
    SqliteConnection& conn = db.connection();
    const auto users = conn.query("SELECT id FROM _auth_users WHERE email = ?", {std::string(kDemoEmail)});
    if (users.empty() || !catalog.relation(QStringLiteral("finverse"))) return;
    const QString userId = QString::fromStdString(std::get<std::string>(users.front().front()));
    // One existing link is enough to stop, so running the seed again adds neither a second login
    // nor a second row.
    if (!conn.query("SELECT 1 FROM finverse WHERE user_id = ?", {userId.toStdString()}).empty()) return;

    // Money out is negative and money in positive. daysAgo counts back from the day of seeding, so
    // the postings stay recent whenever it runs.
    struct Posting { const char* description; double amount; int daysAgo; };
    const Posting postings[] = {{"COFFEE HOUSE 221", -4.8, 0},      {"CITY METRO CARD", -25, 1},
                                {"GROCER MARKET", -63.4, 2},        {"SALARY ACME LTD", 3200, 4},
                                {"STREAMING MONTHLY", -11.99, 6},   {"LUNCH CORNER \"DELI\"", -13.5, 8},
                                {"ELECTRICITY BILL", -88.2, 12},    {"TAXI RIDE", -17.3, 15}};
    QJsonArray list;
    int n = 0;
    for (const Posting& p : postings) {
        // The counter rises before use, so the ids run from demo-1 to demo-8 and stay distinct.
        list.append(QJsonObject{{"transaction_id", QStringLiteral("demo-%1").arg(++n)},
                                {"description", p.description},
                                {"amount", QJsonObject{{"value", p.amount}, {"currency", "USD"}}},
                                {"posted_date", QDate::currentDate().addDays(-p.daysAgo).toString(Qt::ISODate)}});
    }
    const QString refreshToken = bankData.addLogin(QStringLiteral("demo-checking"), list);

    // The demo's first wallet, so that the transactions tab shows the link at once;
    // nothing else of the seed changes.
    const auto wallets = conn.query("SELECT id FROM wallet WHERE user_id = ? ORDER BY id LIMIT 1", {userId.toStdString()});
    if (wallets.empty()) return;
    const qint64 walletId = std::get<std::int64_t>(wallets.front().front());
    WriteTransaction tx(conn);
    // account_id repeats the name given to addLogin above; change both together.
    insert(conn, catalog, "finverse",
           QJsonObject{{"wallet_id", walletId}, {"user_id", userId}, {"account_id", "demo-checking"},
                       {"account_name", "Demo Checking"}, {"login_identity_refresh_token", refreshToken},
                       {"created_at", ColumnValues::nowTimestampTz()}});
    tx.commit();
    db.notifyChanged();
}

}  // namespace DemoSeed
