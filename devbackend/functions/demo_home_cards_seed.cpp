/*
 * Builds the data behind the home page's cards: two wallets, their entries, a savings deposit and
 * two budgets. Later steps use ids from earlier ones: the wallets come first, then the card's
 * categories, then the entries and budgets that refer to them. entry() supplies the fields common
 * to all input rows, and each caller adds the category, transfer or savings links. Dates are
 * counted from today so that the figures keep fitting the current period.
 */
#include "functions/demo_home_cards_seed.h"

#include <QDate>
#include <QJsonObject>

#include "auth/crypto.h"
#include "core/column_values.h"
#include "functions/demo_seed.h"

namespace DemoSeed {

namespace {

// Each call makes a new client_uuid, so the two rows of one transfer still count as separate
// records.
QJsonObject entry(const QString& userId, qint64 walletId, const char* item, double amount, const char* type,
                  const QDate& day) {
    return QJsonObject{{"item", item},       {"amount", amount},
                       {"wallet_id", walletId}, {"user_id", userId},
                       {"date", day.toString(Qt::ISODate)}, {"type", type},
                       {"client_uuid", Crypto::newUuid()}, {"created_at", ColumnValues::nowTimestampTz()},
                       {"version", 1}};
}

// After the user's last wallet in their order.
int nextPlace(SqliteConnection& conn, const QString& userId) {
    // max() over no rows is null, and so is null + 1, so coalesce makes the first place 0. With
    // places 0 to 2 taken the result is 3.
    const auto rows = conn.query("SELECT coalesce(max(sequence) + 1, 0) FROM wallet_members WHERE user_id = ?",
                                 {userId.toStdString()});
    return int(std::get<std::int64_t>(rows[0][0]));
}

qint64 addCategory(SqliteConnection& conn, const SchemaCatalog& catalog, const QString& userId, qint64 walletId,
                   const char* title, const QString& icon) {
    return idOf(conn, "category",
                insert(conn, catalog, "category",
                       QJsonObject{{"title", title}, {"type", "Expense"}, {"user_id", userId}, {"wallet_id", walletId},
                                   {"icon_image_url", icon}, {"created_at", ColumnValues::nowTimestampTz()}}));
}

}  // namespace

void addDemoHomeCardsData(SqliteConnection& conn, const SchemaCatalog& catalog, const QString& userId,
                          const QString& iconBase) {
    const QDate today = QDate::currentDate();
    const QString now = ColumnValues::nowTimestampTz();

    // The locked wallet pays the card and the goal, so the main wallet's figures stay
    // as the other demo data has them.
    const qint64 lockedId = addWallet(conn, catalog, userId, "Private", 1200.0, nextPlace(conn, userId));
    // The lock is kept on the membership row, not on the wallet itself, so this needs the
    // membership to exist already.
    conn.run("UPDATE \"wallet_members\" SET \"is_locked\" = 1 WHERE \"wallet_id\" = ?", {std::int64_t(lockedId)});

    // nextPlace() is asked again here so that it takes the wallet added just above into account.
    const qint64 cardId = addWallet(conn, catalog, userId, "Travel card", 0.0, nextPlace(conn, userId));
    // due_date holds only a day of the month: seeding on 30 January stores 2, for 2 February.
    conn.run("UPDATE \"wallet\" SET \"type\" = 'credit', \"credit_limit\" = 1000, \"due_date\" = ? WHERE \"id\" = ?",
             {std::int64_t(today.addDays(3).day()), std::int64_t(cardId)});
    const qint64 shopping = addCategory(conn, catalog, userId, cardId, "Shopping", iconBase + "Fun%20&%20Leisure/shopping.png");
    const qint64 dining = addCategory(conn, catalog, userId, cardId, "Dining", iconBase + "Food%20&%20Drinks/restaurant.png");
    // The card's balance comes from these rows: 450 + 75 spent, less the 275 payment below, leaves
    // 250 owed and 750 of the 1000 limit.
    QJsonObject jacket = entry(userId, cardId, "Winter jacket", 450, "Expense", today);
    jacket.insert("category_id", shopping);
    insert(conn, catalog, "input", jacket);
    QJsonObject dinner = entry(userId, cardId, "Team dinner", 75, "Expense", today);
    dinner.insert("category_id", dining);
    insert(conn, catalog, "input", dinner);
    // The payment: both legs of a transfer, before this cycle.
    const QDate paid = today.addDays(-40);
    // Both legs name the same source and destination and differ in wallet_id, so each wallet has
    // its own row for the payment. Forty days is longer than any month, which keeps it out of the
    // current calendar month.
    for (const qint64 wallet : {lockedId, cardId}) {
        QJsonObject leg = entry(userId, wallet, "Credit card payment", 275, "Transfer", paid);
        leg.insert("source_wallet_id", lockedId);
        leg.insert("destination_wallet_id", cardId);
        insert(conn, catalog, "input", leg);
    }

    // A deposit into the demo's savings goal.
    const auto goal = conn.query("SELECT id FROM savings WHERE user_id = ? AND type = 'one-off' ORDER BY id LIMIT 1",
                                 {userId.toStdString()});
    // Without a one-off savings goal the deposit is left out and the rest still runs.
    if (!goal.empty()) {
        const qint64 goalId = std::get<std::int64_t>(goal[0][0]);
        QJsonObject deposit = entry(userId, lockedId, "Savings deposit", 320, "Savings", today.addDays(-6));
        // The goal's side of the deposit carries savings_id and no wallet; the second row is the
        // wallet's side and names the goal in linking_savings_id. Amount and day must match in
        // both.
        deposit.remove("wallet_id");
        deposit.insert("savings_id", goalId);
        insert(conn, catalog, "input", deposit);
        QJsonObject leg = entry(userId, lockedId, "Savings deposit", 320, "Savings", today.addDays(-6));
        leg.insert("source_wallet_id", lockedId);
        leg.insert("linking_savings_id", goalId);
        insert(conn, catalog, "input", leg);
    }

    // Anchored on the 1st a year back, so the current period is this calendar month.
    const QString start = QDate(today.year() - 1, today.month(), 1).toString(Qt::ISODate) + "T00:00:00";
    struct Budget { const char* title; double amount; qint64 category; };
    // Dining has 75 spent against 60, so it is 15 over; Shopping has 450 against 500, which is 90
    // percent. The start date above uses day 1, which exists in every month, so seeding on 29
    // February works too.
    for (const Budget& b : {Budget{"Eating out", 60, dining}, Budget{"Shopping", 500, shopping}}) {
        const qint64 budgetId =
            idOf(conn, "budget",
                 insert(conn, catalog, "budget",
                        QJsonObject{{"title", b.title}, {"amount", b.amount}, {"recurrence", "monthly"},
                                    {"start_date", start}, {"user_id", userId}, {"wallet_id", cardId}, {"created_at", now}}));
        // The link rows need the budget's id, so they follow its insert.
        insert(conn, catalog, "budget_wallet_links", QJsonObject{{"budget_id", budgetId}, {"wallet_id", cardId}});
        insert(conn, catalog, "budget_category_links", QJsonObject{{"budget_id", budgetId}, {"category_id", b.category}});
    }
}

}  // namespace DemoSeed
