/*
 * Fills a database with its starting rows: the assistant's personalities and a complete demo
 * account. Rows pass through insert, which fits a JSON object to the columns the catalog describes
 * and returns a rowid; idOf turns that into the id that later rows store as a link. Parents
 * therefore go in before children: the wallet, then categories, then entries and budgets.
 * addDemoUser stops when the demo email exists; otherwise it writes the account's rows in one
 * transaction, passing its connection and ids to the other seed functions, and adds the partner
 * after the commit.
 */
#include "functions/demo_seed.h"

#include <QDate>
#include <QDateTime>

#include "auth/crypto.h"
#include "core/column_values.h"
#include "functions/demo_category_seed.h"
#include "functions/demo_feature_request_seed.h"
#include "functions/demo_home_cards_seed.h"
#include "functions/demo_island_seed.h"
#include "functions/demo_rewards_seed.h"
#include "functions/demo_savings_seed.h"
#include "functions/demo_partner.h"
#include "functions/demo_seed_year.h"
#include "functions/demo_transfer_seed.h"
#include "functions/demo_wallet_settings_seed.h"

namespace DemoSeed {

// The relation needs an integer id column: std::get throws for an id held as another type, such as
// a text UUID. A rowid that matches no row gives 0.
qint64 idOf(SqliteConnection& db, const QString& relation, std::int64_t rowid) {
    if (rowid == 0) return 0;  // the relation is not described
    const auto rows = db.query(("SELECT id FROM \"" + relation + "\" WHERE rowid = ?").toStdString(), {rowid});
    return rows.empty() ? 0 : std::get<std::int64_t>(rows[0][0]);
}

// Keys without a matching column are dropped without an error, so a misspelt key leaves its column
// at the default. At least one key has to match, since SQLite rejects an empty column list. A view
// gives 0, as an unknown relation does.
std::int64_t insert(SqliteConnection& db, const SchemaCatalog& catalog, const QString& relation, const QJsonObject& row) {
    const RelationInfo* r = catalog.relation(relation);
    if (!r || r->isView) return 0;
    QStringList cols, marks;
    std::vector<SqlValue> binds;
    for (auto it = row.begin(); it != row.end(); ++it) {
        const ColumnInfo* c = r->column(it.key());
        if (!c) continue;
        // The three lists grow together, after the skip above, so that each mark lines up with its
        // own column and value.
        cols << '"' + c->name + '"';
        marks << "?";
        binds.push_back(ColumnValues::fromJson(c, it.value()));
    }
    db.run(("INSERT INTO \"" + relation + "\" (" + cols.join(", ") + ") VALUES (" + marks.join(", ") + ")").toStdString(),
           binds);
    // Read straight after the INSERT, because another insert on this connection would replace it.
    return db.lastInsertRowId();
}

// Writes the wallet first and then an Owner membership for the same user; the place in the list
// and the archived and locked flags sit on the membership, not on the wallet. addDemoUser gives
// the main wallet place 0, addDemoBudgets gives Card 1 and addDemoYear gives the euro wallet 2.
qint64 addWallet(SqliteConnection& conn, const SchemaCatalog& catalog, const QString& userId, const char* name,
                 double initialBalance, int sequence, const char* currencyCode, const char* currencySymbol) {
    const qint64 walletId =
        idOf(conn, "wallet",
             insert(conn, catalog, "wallet",
                    QJsonObject{{"name", name}, {"user_id", userId}, {"currency_code", currencyCode},
                                {"currency_symbol", currencySymbol}, {"initial_balance", initialBalance}, {"type", "cash"},
                                {"to_be_deleted", false}}));
    insert(conn, catalog, "wallet_members",
           QJsonObject{{"wallet_id", walletId}, {"user_id", userId}, {"role", "Owner"}, {"sequence", sequence},
                       {"is_archived", false}, {"is_locked", false}, {"join_at", ColumnValues::nowTimestampTz()}});
    return walletId;
}

// iconBase has to end in a slash, as the path is appended as it stands, its space already written
// as %20. addDemoUser does not call this for the main wallet; its category list holds the same two
// rows.
void addUncategorised(SqliteConnection& conn, const SchemaCatalog& catalog, const QString& userId, qint64 walletId,
                      const QString& iconBase) {
    for (const char* type : {"Expense", "Income"}) {
        insert(conn, catalog, "category",
               QJsonObject{{"title", "Uncategorised"}, {"type", type}, {"user_id", userId}, {"wallet_id", walletId},
                           {"icon_image_url", iconBase + "General%20Misc/unknown.png"},
                           {"created_at", ColumnValues::nowTimestampTz()}});
    }
}

namespace {

// Noon of the day, local time, as the stored UTC text: when an older entry was logged.
QString loggedOn(const QString& day) {
    // Noon keeps the UTC date equal to the local one for offsets of less than twelve hours: at
    // UTC+2 it becomes 10:00 of the same day, while local midnight would fall on the day before.
    return QDateTime(QDate::fromString(day, Qt::ISODate), QTime(12, 0)).toUTC().toString(
        QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz+00:00"));
}

// A second wallet and two budgets: a spending budget over both wallets and an income goal.
void addDemoBudgets(SqliteConnection& conn, const SchemaCatalog& catalog, const QString& userId, qint64 walletId,
                    const std::vector<qint64>& categoryIds) {
    // The bus pass below is paid from this wallet but filed under the main wallet's Transport
    // category, which gives the first budget an entry from its second wallet.
    const qint64 cardId = addWallet(conn, catalog, userId, "Card", 0.0, 1);
    insert(conn, catalog, "input",
           QJsonObject{{"item", "Bus pass"}, {"amount", 20.0}, {"category_id", categoryIds[1]}, {"wallet_id", cardId},
                       {"user_id", userId}, {"date", QDate::currentDate().toString(Qt::ISODate)}, {"type", "Expense"},
                       {"client_uuid", Crypto::newUuid()}, {"created_at", ColumnValues::nowTimestampTz()},
                       {"version", 1}});
    // Anchored on the 1st a year back, so the current period is this calendar month.
    const QDate today = QDate::currentDate();
    // On 15 May 2025 this gives 2024-05-01T00:00:00. The 1st exists in every month, so the date is
    // valid even when today is 29 February.
    const QString start = QDate(today.year() - 1, today.month(), 1).toString(Qt::ISODate) + "T00:00:00";
    struct Budget { const char* title; double amount; std::vector<qint64> wallets; std::vector<int> categories; };
    // The last list holds positions in categoryIds, not ids: 0 and 1 are Food and Transport, 4 is
    // Salary. The vector so needs at least five ids in addDemoUser's order. The wallet list must
    // not be empty, because its front() is stored on the budget row.
    const std::vector<Budget> budgets{{"Food and transport", 300, {walletId, cardId}, {0, 1}},
                                      {"Salary goal", 3000, {walletId}, {4}}};
    for (const Budget& b : budgets) {
        const qint64 budgetId =
            idOf(conn, "budget",
                 insert(conn, catalog, "budget",
                        QJsonObject{{"title", b.title}, {"amount", b.amount}, {"recurrence", "monthly"},
                                    {"start_date", start}, {"user_id", userId}, {"wallet_id", b.wallets.front()},
                                    {"created_at", ColumnValues::nowTimestampTz()}}));
        // The links cover the first wallet too, although the budget row already names it.
        for (const qint64 wallet : b.wallets) {
            insert(conn, catalog, "budget_wallet_links", QJsonObject{{"budget_id", budgetId}, {"wallet_id", wallet}});
        }
        for (const int category : b.categories) {
            insert(conn, catalog, "budget_category_links",
                   QJsonObject{{"budget_id", budgetId}, {"category_id", categoryIds[category]}});
        }
    }
}

}  // namespace

void addReferenceData(Database& db, const SchemaCatalog& catalog, StorageService& storage) {
    auto& conn = db.connection();
    // The category icons need no seeding: the storage serves them built in.
    Q_UNUSED(storage);
    if (!conn.query("SELECT 1 FROM exchange_rate_latest LIMIT 1").empty()) return;
    WriteTransaction tx(conn);
    // The assistant's preset personalities, by the ids the app knows (4 to 8).
    struct Personality { qint64 id; const char* mood; const char* tone; };
    // The ids are written with the rows instead of being left to the database, because other rows
    // rely on them: the demo profile points at 4.
    const std::vector<Personality> personalities{
        {4, "Cheerful and encouraging; celebrates every entry", "Warm, upbeat, short sentences with a little praise"},
        {5, "Caring but strict about spending", "Direct, a gentle scolding when spending runs high"},
        {6, "Playful and light-hearted", "Witty, a small joke now and then, never mean"},
        {7, "Calm and thoughtful", "Measured and wise, offers one useful thought"},
        {8, "Focused on the user's money goals", "Practical, ties each entry back to the goal"}};
    for (const Personality& p : personalities) {
        insert(conn, catalog, "dovra_personality", QJsonObject{{"id", p.id}, {"mood", p.mood}, {"response_tone", p.tone}});
    }
    tx.commit();
}

void setRemoteConfigItem(SqliteConnection& db, const SchemaCatalog& catalog, const QString& item, bool value) {
    // Deleting first replaces the earlier value, however many rows the item had. The two
    // statements open no transaction of their own; addDemoUser calls this inside its own.
    db.run("DELETE FROM \"remote_config\" WHERE \"item\" = ?", {item.toStdString()});
    insert(db, catalog, "remote_config", QJsonObject{{"item", item}, {"true_false", value}});
}

void addDemoUser(Database& db, const SchemaCatalog& catalog, AuthService& auth, const QString& password,
                 const QString& publicUrl) {
    auto& conn = db.connection();
    // This check covers the entire demo seed, the partner included: once the email exists, a
    // change to the demo rows shows only in a new database.
    if (!conn.query("SELECT 1 FROM _auth_users WHERE email = ?", {std::string(kDemoEmail)}).empty()) return;
    // The id returned here becomes the profile's own id and the user_id of the rows that follow.
    const QString userId = auth.createUser(kDemoEmail, password, QJsonObject{{"name", "Demo"}});
    WriteTransaction tx(conn);
    setRemoteConfigItem(conn, catalog, QStringLiteral("ai_down"), false);
    setRemoteConfigItem(conn, catalog, QStringLiteral("cross_app_promo_homepage"), false);
    insert(conn, catalog, "profile",
           QJsonObject{{"id", userId}, {"name", "Demo"}, {"base_currency", "USD"}, {"initial_setup", true},
                       {"walkthrough_completed", true}, {"month_start", 1}, {"dovra_language", "en"}, {"dovra_personality_id", 4},
                       {"newsletter_subscribe", false}, {"isInvited", false}, {"timezone", "UTC"}});
    const qint64 walletId = addWallet(conn, catalog, userId, "Main wallet", 500.0, 0);
    struct Category { const char* title; const char* type; const char* icon; };
    // The order matters: subcategories, entries, addDemoBudgets and addDemoYear refer to these by
    // position, from Food at 0 to Gifts at 5. A category put in the middle would shift them all,
    // so a new one belongs at the end.
    const std::vector<Category> categories{
        {"Food", "Expense", "Food%20&%20Drinks/restaurant.png"},
        {"Transport", "Expense", "Transport%20&%20Travel/bus.png"},
        {"Shopping", "Expense", "Fun%20&%20Leisure/shopping.png"},
        {"Bills", "Expense", "Home%20&%20Bills/bill.png"},
        {"Salary", "Income", "Money%20&%20Work/salary.png"},
        {"Gifts", "Income", "Family%20&%20Education/gift.png"},
        {"Uncategorised", "Expense", "General%20Misc/unknown.png"},
        {"Uncategorised", "Income", "General%20Misc/unknown.png"}};
    const QString iconBase = publicUrl + "/storage/v1/object/public/category-icon-current/";
    std::vector<qint64> categoryIds;
    for (const Category& c : categories) {
        // Pushed in list order, so categoryIds[i] is the id of categories[i].
        categoryIds.push_back(idOf(
            conn, "category",
            insert(conn, catalog, "category",
                   QJsonObject{{"title", c.title}, {"type", c.type}, {"user_id", userId}, {"wallet_id", walletId},
                               {"icon_image_url", iconBase + c.icon}, {"created_at", ColumnValues::nowTimestampTz()}})));
    }
    struct Subcategory { const char* title; int category; };
    // The number is the parent's position: Coffee and Groceries go under Food, Taxi under
    // Transport, Clothes under Shopping.
    const std::vector<Subcategory> subcategories{{"Coffee", 0}, {"Groceries", 0}, {"Taxi", 1}, {"Clothes", 2}};
    for (const Subcategory& s : subcategories) {
        insert(conn, catalog, "subcategory",
               QJsonObject{{"title", s.title}, {"category_id", categoryIds[s.category]}, {"wallet_id", walletId},
                           {"user_id", userId}, {"created_at", ColumnValues::nowTimestampTz()}});
    }
    struct Entry { const char* item; double amount; int category; int daysAgo; };
    // After the amount come the category's position and the days ago: Taxi is 8.0 in Transport,
    // dated yesterday.
    const std::vector<Entry> entries{{"Coffee", 4.5, 0, 0},     {"Lunch", 12.0, 0, 0},  {"Taxi", 8.0, 1, 1},
                                     {"Groceries", 54.2, 0, 2}, {"Salary", 2500, 4, 3}, {"Phone bill", 30, 3, 5},
                                     {"Shoes", 79.9, 2, 8}};
    for (const Entry& e : entries) {
        const QString date = QDate::currentDate().addDays(-e.daysAgo).toString(Qt::ISODate);
        // The type is taken from the category, so the two agree. Today's entries are stamped with
        // the present time, since noon would still lie ahead when the seed runs in the morning;
        // older ones get noon of their day.
        insert(conn, catalog, "input",
               QJsonObject{{"item", e.item}, {"amount", e.amount}, {"category_id", categoryIds[e.category]},
                           {"wallet_id", walletId}, {"user_id", userId}, {"date", date},
                           {"type", categories[e.category].type}, {"client_uuid", Crypto::newUuid()},
                           {"created_at", e.daysAgo == 0 ? ColumnValues::nowTimestampTz() : loggedOn(date)}, {"version", 1}});
    }
    // The calls from here to the commit share this connection, so their rows are committed with
    // the account's. Budgets and the year index into categoryIds, which has to be complete by now.
    addDemoBudgets(conn, catalog, userId, walletId, categoryIds);
    addDemoCardCategories(conn, catalog, userId, iconBase);
    addDemoYear(conn, catalog, userId, walletId, categoryIds, iconBase);
    addDemoTransferData(conn, catalog, userId, walletId);
    addDemoSavingsGoals(conn, catalog, userId);
    addDemoRewards(conn, catalog, userId);
    addDemoIslandDays(conn, catalog, userId);
    addDemoWalletSettingsData(conn, catalog, userId, iconBase);
    addDemoHomeCardsData(conn, catalog, userId, iconBase);
    addDemoFeatureRequests(conn, catalog);
    tx.commit();
    // Announced after the commit, when the new rows are stored.
    db.notifyChanged();
    // The partner becomes a member of the main wallet, which is committed by this point.
    DemoPartner::addDemoPartner(db, catalog, auth, password, walletId);
}

}  // namespace DemoSeed
