/*
 * Adds past entries to two wallets so that yearly totals and trends have data. The main wallet
 * repeats one month's template over the twelve months before this one, with expenses scaled per
 * month; a new euro wallet repeats its own template from this month back through twelve more.
 * dayOfMonthBack places the entries of past months and addEntry writes each row. Templates name
 * categories by position, so their order has to match the lists of ids.
 */
#include "functions/demo_seed_year.h"

#include <QDate>
#include <QJsonObject>
#include <algorithm>
#include <cmath>

#include "auth/crypto.h"
#include "core/column_values.h"
#include "functions/demo_seed.h"

namespace DemoSeed {
namespace {

struct YearEntry {
    const char* item;
    double amount;
    int category;  // a position in the wallet's category list
    int day;
};

// The given day of the month `monthsBack` months before this one, kept inside it.
QDate dayOfMonthBack(int monthsBack, int day) {
    // Going to the 1st before stepping back keeps addMonths from shortening the date. On 31 March,
    // one month back with day 31 gives 1 February, then min(31, 28) - 1 = 27 days on: 28 February.
    const QDate first = QDate::currentDate().addDays(1 - QDate::currentDate().day()).addMonths(-monthsBack);
    return first.addDays(std::min(day, first.daysInMonth()) - 1);
}

// The type has to agree with the category's own, as nothing here compares them. created_at is the
// time of seeding, even for an entry dated a year back.
void addEntry(SqliteConnection& conn, const SchemaCatalog& catalog, const QString& userId, qint64 walletId,
              qint64 categoryId, const char* type, const char* item, double amount, const QDate& day) {
    insert(conn, catalog, "input",
           QJsonObject{{"item", item}, {"amount", amount}, {"category_id", categoryId}, {"wallet_id", walletId},
                       {"user_id", userId}, {"date", day.toString(Qt::ISODate)}, {"type", type},
                       {"client_uuid", Crypto::newUuid()}, {"created_at", ColumnValues::nowTimestampTz()},
                       {"version", 1}});
}

}  // namespace

void addDemoYear(SqliteConnection& conn, const SchemaCatalog& catalog, const QString& userId, qint64 mainWalletId,
                 const std::vector<qint64>& categoryIds, const QString& iconBase) {
    // The main wallet's categories: Food, Transport, Shopping, Bills, Salary, Gifts.
    const char* mainTypes[] = {"Expense", "Expense", "Expense", "Expense", "Income", "Income"};
    const std::vector<YearEntry> month{{"Groceries", 48.0, 0, 3},  {"Dinner", 26.5, 0, 11}, {"Groceries", 61.3, 0, 19},
                                       {"Bus pass", 30.0, 1, 2},   {"Taxi", 14.0, 1, 16},   {"Clothes", 45.0, 2, 9},
                                       {"Electricity", 62.0, 3, 5}, {"Salary", 2500, 4, 1}};
    for (int back = 1; back <= 12; ++back) {
        // Amounts vary from month to month so that the year's trend has a shape.
        const double swing = 1.0 + 0.08 * ((back * 5) % 7 - 3);
        // The swing runs from 0.76 to 1.24. One month back, 5 % 7 - 3 = 2 gives 1.16, so groceries
        // of 48.0 become 55.68; the rounding keeps amounts to whole cents.
        for (const YearEntry& e : month) {
            // Positions 4 and 5 are the income categories; the salary stays the same each month.
            const bool income = e.category >= 4;
            addEntry(conn, catalog, userId, mainWalletId, categoryIds[e.category], mainTypes[e.category], e.item,
                     income ? e.amount : std::round(e.amount * swing * 100) / 100, dayOfMonthBack(back, e.day));
        }
        // True for 4, 8 and 12 months back, so the year has three gifts.
        if (back % 4 == 0) {
            addEntry(conn, catalog, userId, mainWalletId, categoryIds[5], "Income", "Birthday gift", 80,
                     dayOfMonthBack(back, 22));
        }
    }

    // The euro wallet, with titles of its own.
    const qint64 euroWalletId = addWallet(conn, catalog, userId, "Euro wallet", 200.0, 2, "EUR", "€");
    struct Category { const char* title; const char* type; const char* icon; };
    const std::vector<Category> categories{{"Travel", "Expense", "Transport%20&%20Travel/bus.png"},
                                           {"Dining out", "Expense", "Food%20&%20Drinks/restaurant.png"},
                                           {"Freelance", "Income", "Money%20&%20Work/salary.png"}};
    std::vector<qint64> euroCategoryIds;
    // The ids keep the order of the categories, so one position finds both the id and the type
    // below.
    for (const Category& c : categories) {
        euroCategoryIds.push_back(idOf(
            conn, "category",
            insert(conn, catalog, "category",
                   QJsonObject{{"title", c.title}, {"type", c.type}, {"user_id", userId}, {"wallet_id", euroWalletId},
                               {"icon_image_url", iconBase + c.icon}, {"created_at", ColumnValues::nowTimestampTz()}})));
    }
    const std::vector<YearEntry> euroMonth{{"Train ticket", 39.0, 0, 6}, {"Bistro", 22.5, 1, 12}, {"Client work", 400, 2, 14}};
    for (int back = 0; back <= 12; ++back) {
        // For this month, day % 3 is the number of days ago: 6 and 12 give today, 14 gives two
        // days ago. The other bound keeps the date inside the month: on the 1st it is 0, so all
        // three fall on today.
        for (const YearEntry& e : euroMonth) {
            // This month's only as far as today.
            const QDate day = back == 0 ? QDate::currentDate().addDays(-std::min(e.day % 3, QDate::currentDate().day() - 1))
                                        : dayOfMonthBack(back, e.day);
            addEntry(conn, catalog, userId, euroWalletId, euroCategoryIds[e.category], categories[e.category].type, e.item,
                     e.amount, day);
        }
    }
}

}  // namespace DemoSeed
