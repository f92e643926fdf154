/*
 * Fills the demo user's "Card" wallet with categories, their subcategories and the uncategorised
 * entries. The wallet is found by its name, so it has to be seeded before this runs.
 */
#include "functions/demo_category_seed.h"

#include <QJsonObject>
#include <vector>

#include "core/column_values.h"
#include "functions/demo_seed.h"

namespace DemoSeed {

void addDemoCardCategories(SqliteConnection& conn, const SchemaCatalog& catalog, const QString& userId,
                           const QString& iconBase) {
    const auto card = conn.query("SELECT id FROM wallet WHERE user_id = ? AND name = 'Card'", {userId.toStdString()});
    // Without a wallet named "Card" nothing is added and no error is raised.
    if (card.empty()) return;
    const qint64 cardId = std::get<std::int64_t>(card[0][0]);
    struct Category { const char* title; const char* type; const char* icon; std::vector<const char*> subcategories; };
    // The icon paths are already percent-encoded and are joined to iconBase with no separator, so
    // iconBase must bring its own trailing slash.
    const std::vector<Category> categories{
        {"Fuel", "Expense", "Transport%20&%20Travel/taxi.png", {"Petrol", "Car wash"}},
        {"Dining", "Expense", "Food%20&%20Drinks/restaurant.png", {"Takeaway", "Restaurants"}},
        {"Subscriptions", "Expense", "Electronics%20&%20Tech/phone.png", {"Streaming"}},
        {"Cashback", "Income", "Money%20&%20Work/bonus.png", {}}};
    for (const Category& c : categories) {
        // The category goes in first because each subcategory row needs its id. Cashback has an
        // empty list, so the inner loop is simply skipped for it.
        const qint64 categoryId = idOf(
            conn, "category",
            insert(conn, catalog, "category",
                   QJsonObject{{"title", c.title}, {"type", c.type}, {"user_id", userId}, {"wallet_id", cardId},
                               {"icon_image_url", iconBase + c.icon}, {"created_at", ColumnValues::nowTimestampTz()}}));
        for (const char* title : c.subcategories) {
            insert(conn, catalog, "subcategory",
                   QJsonObject{{"title", title}, {"category_id", categoryId}, {"wallet_id", cardId}, {"user_id", userId},
                               {"created_at", ColumnValues::nowTimestampTz()}});
        }
    }
    addUncategorised(conn, catalog, userId, cardId, iconBase);
}

}  // namespace DemoSeed
