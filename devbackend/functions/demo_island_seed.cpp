/*
 * Adds six chat messages from the demo user, on chosen days of the last two weeks.
 */
#include "functions/demo_island_seed.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>

#include "functions/demo_seed.h"

namespace DemoSeed {

void addDemoIslandDays(SqliteConnection& conn, const SchemaCatalog& catalog, const QString& userId) {
    const QDate today = QDate::currentDate();
    for (int daysAgo : {13, 11, 9, 6, 4, 0}) {
        // 09:30 is local time and is stored as UTC, so far east of Greenwich the stored date can
        // be the day before.
        insert(conn, catalog, "chat_history",
               QJsonObject{{"user_id", userId}, {"role", "user"}, {"message", "coffee 4.50"},
                           {"created_at", QDateTime(today.addDays(-daysAgo), QTime(9, 30)).toUTC().toString(Qt::ISODateWithMs)}});
    }
}

}  // namespace DemoSeed
