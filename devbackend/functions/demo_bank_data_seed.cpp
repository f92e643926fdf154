#include "functions/demo_bank_data_seed.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>

#include "core/column_values.h"
#include "functions/demo_seed.h"

namespace DemoSeed {

void addDemoBankDataLink(Database& db, const SchemaCatalog& catalog, BankDataService& bankData, const QString& publicUrl) {
    SqliteConnection& conn = db.connection();
    const auto users = conn.query("SELECT id FROM _auth_users WHERE email = ?", {std::string(kDemoEmail)});
    if (users.empty() || !catalog.relation(QStringLiteral("finverse"))) return;
    const QString userId = QString::fromStdString(std::get<std::string>(users.front().front()));
    if (!conn.query("SELECT 1 FROM finverse WHERE user_id = ?", {userId.toStdString()}).empty()) return;

    struct Posting { const char* description; double amount; int daysAgo; };
    const Posting postings[] = {{"COFFEE HOUSE 221", -4.8, 0},      {"CITY METRO CARD", -25, 1},
                                {"GROCER MARKET", -63.4, 2},        {"SALARY ACME LTD", 3200, 4},
                                {"STREAMING MONTHLY", -11.99, 6},   {"LUNCH CORNER \"DELI\"", -13.5, 8},
                                {"ELECTRICITY BILL", -88.2, 12},    {"TAXI RIDE", -17.3, 15}};
    QJsonArray list;
    int n = 0;
    for (const Posting& p : postings) {
        list.append(QJsonObject{{"transaction_id", QStringLiteral("demo-%1").arg(++n)},
                                {"description", p.description},
                                {"amount", QJsonObject{{"value", p.amount}, {"currency", "USD"}}},
                                {"posted_date", QDate::currentDate().addDays(-p.daysAgo).toString(Qt::ISODate)}});
    }
    const QString refreshToken = bankData.addLogin(QStringLiteral("demo-checking"), list);

    WriteTransaction tx(conn);
    const auto sequence = conn.query("SELECT coalesce(max(sequence) + 1, 0) FROM wallet_members WHERE user_id = ?",
                                     {userId.toStdString()});
    const qint64 walletId = addWallet(conn, catalog, userId, "Bank account", 0.0, int(std::get<std::int64_t>(sequence[0][0])));
    const QString iconBase = publicUrl + "/storage/v1/object/public/category-icon-current/";
    addUncategorised(conn, catalog, userId, walletId, iconBase);
    for (const auto& [title, type] : {std::pair{"Food", "Expense"}, {"Transport", "Expense"}, {"Salary", "Income"}}) {
        insert(conn, catalog, "category",
               QJsonObject{{"title", title}, {"type", type}, {"user_id", userId}, {"wallet_id", walletId},
                           {"icon_image_url", iconBase + "General%20Misc/tap.png"},
                           {"created_at", ColumnValues::nowTimestampTz()}});
    }
    insert(conn, catalog, "finverse",
           QJsonObject{{"wallet_id", walletId}, {"user_id", userId}, {"account_id", "demo-checking"},
                       {"account_name", "Demo Checking"}, {"login_identity_refresh_token", refreshToken},
                       {"created_at", ColumnValues::nowTimestampTz()}});
    tx.commit();
    db.notifyChanged();
}

}  // namespace DemoSeed
