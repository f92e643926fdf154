/*
 * Turns a time of day into a full date-time by putting today's local date and a T in front, and
 * back into text by cutting that part off.
 */
#include "backend/supabase/database/postgres_time.h"

#include "backend/supabase/database/supa_serialize.h"
#include "kivo/util/clock.h"

PostgresTime PostgresTime::tryParse(const QString& text) {
    const QString today = Clock::instance().now().toLocalTime().date().toString(Qt::ISODate);
    return PostgresTime{supaParseDateTime(today + QLatin1Char('T') + text)};
}

std::optional<QString> PostgresTime::toIso8601String() const {
    if (!time) return std::nullopt;
    const QString text = supaDateTimeText(*time);
    // Keeps what follows the last T: "2024-05-01T08:30:00.000" gives "08:30:00.000".
    return text.mid(text.lastIndexOf(QLatin1Char('T')) + 1);
}

QString PostgresTime::toString() const { return toIso8601String().value_or(QString()); }
