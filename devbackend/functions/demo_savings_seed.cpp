/*
 * Adds two recurring savings goals and three deposits for each, linked by the goal's id. A goal is
 * inserted before its deposits, since idOf has to turn the new rowid into the id they store.
 */
#include "functions/demo_savings_seed.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>

#include "auth/crypto.h"
#include "core/column_values.h"
#include "functions/demo_seed.h"

namespace DemoSeed {

void addDemoSavingsGoals(SqliteConnection& conn, const SchemaCatalog& catalog, const QString& userId) {
    const QString now = ColumnValues::nowTimestampTz();
    // Made a little before the seed's other goals, so lists ordered newest first show
    // them after those.
    int minutesEarlier = 0;
    // The day lists live only as long as the array they are brace-initialised in; a Goal copied
    // into a longer-lived container would be left with a dangling list.
    struct Goal { const char* title; const char* recurrence; double target; std::initializer_list<int> depositDaysAgo; };
    // A deposit is a quarter of the target, so three leave the goal open: 37.5 of 50 and 225 of
    // 300. The oldest, 9 or 40 days ago, falls before the current week or month whatever today is.
    const Goal goals[] = {{"Weekly coffee jar", "weekly", 50.0, {0, 2, 9}}, {"Holiday fund", "monthly", 300.0, {1, 12, 40}}};
    for (const Goal& g : goals) {
        const qint64 goalId = idOf(
            conn, "savings",
            insert(conn, catalog, "savings",
                   QJsonObject{{"title", g.title}, {"type", "recurring"}, {"recurrence", g.recurrence}, {"user_id", userId},
                               {"achieve_amount", g.target}, {"currency_code", "USD"}, {"currency_symbol", "$"},
                               {"completed", false},
                               {"created_at", QDateTime::currentDateTimeUtc()
                                                      .addSecs(-60 * ++minutesEarlier)
                                                      .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz+00:00"))}}));
        for (int daysAgo : g.depositDaysAgo) {
            insert(conn, catalog, "input",
                   QJsonObject{{"item", g.title}, {"amount", g.target / 4}, {"savings_id", goalId}, {"user_id", userId},
                               {"type", "Savings"},
                               {"date", QDate::currentDate().addDays(-daysAgo).toString(Qt::ISODate) + "T09:00:00"},
                               {"client_uuid", Crypto::newUuid()}, {"created_at", now}, {"version", 1}});
        }
    }
}

}  // namespace DemoSeed
