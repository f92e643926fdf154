/*
 * Gives the demo user a reward history: it sets the streak on the profile, then adds a reached
 * savings goal, the deposit that reached it, the badge award and the badge counters. The goal goes
 * in before the deposit and the award because both carry its id. The profile row must already
 * exist, as the streak is an UPDATE and changes nothing without one.
 */
#include "functions/demo_rewards_seed.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>

#include "auth/crypto.h"
#include "core/column_values.h"
#include "functions/demo_seed.h"

namespace DemoSeed {

namespace {

// The +00:00 is literal text in the format, true only because toUTC() runs first: 20:00 at UTC+2
// is stored as 18:00.
QString utcText(const QDateTime& moment) {
    return moment.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz+00:00"));
}

}  // namespace

void addDemoRewards(SqliteConnection& conn, const SchemaCatalog& catalog, const QString& userId) {
    const QDateTime now = QDateTime::currentDateTime();
    // Last logged yesterday evening: today's first entry continues the streak.
    conn.run("UPDATE profile SET streak_count = 4, highest_streak = 9, last_log_time = ? WHERE id = ?",
             {utcText(QDateTime(QDate::currentDate().addDays(-1), QTime(20, 0))).toStdString(), userId.toStdString()});
    // Completed two days ago, although its target date still lies 20 days ahead.
    const qint64 goalId = idOf(
        conn, "savings",
        insert(conn, catalog, "savings",
               QJsonObject{{"title", "New bike"}, {"type", "one-off"}, {"user_id", userId}, {"achieve_amount", 400.0},
                           {"achieve_date", QDate::currentDate().addDays(20).toString(Qt::ISODate) + "T00:00:00"},
                           {"currency_code", "USD"}, {"currency_symbol", "$"}, {"completed", true},
                           {"completed_at", utcText(now.addDays(-2))}, {"created_at", utcText(now.addDays(-60))}}));
    // A single deposit of 400 covers the whole target on the day of completion.
    insert(conn, catalog, "input",
           QJsonObject{{"item", "New bike"}, {"amount", 400.0}, {"savings_id", goalId}, {"user_id", userId},
                       {"type", "Savings"}, {"date", QDate::currentDate().addDays(-2).toString(Qt::ISODate) + "T09:00:00"},
                       {"client_uuid", Crypto::newUuid()}, {"created_at", utcText(now.addDays(-2))}, {"version", 1}});
    // earned_for ties the award to its goal: id 7 gives "savings:7".
    insert(conn, catalog, "badge_award",
           QJsonObject{{"user_id", userId}, {"badge", "savings"}, {"earned_for", "savings:" + QString::number(goalId)},
                       {"earned_at", utcText(now.addDays(-2))}, {"created_at", utcText(now.addDays(-2))}});
    // The seed writes its profile below the REST layer, so the counters' row is made here.
    insert(conn, catalog, "badge_reward",
           QJsonObject{{"user_id", userId}, {"budget_badge", 0}, {"savings_badge", 1}, {"recurring_savings_badge", 0},
                       {"debt_badge", 0}, {"perfect_week", 0}, {"perfect_month", 0}});
}

}  // namespace DemoSeed
