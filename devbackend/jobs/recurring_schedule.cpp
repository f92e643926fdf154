/*
 * Steps occurrences by calendar arithmetic on times without a zone, and applies a zone only when
 * an instant is asked for. Stored text enters through wallClockFrom, advance changes its date and
 * keeps its time of day, and wallClockText writes the form that wallClockFrom tries first.
 */
#include "jobs/recurring_schedule.h"

namespace RecurringSchedule {

std::optional<Unit> unitFrom(const QString& text) {
    const QString unit = text.trimmed().toLower();
    if (unit == QLatin1String("day")) return Unit::day;
    if (unit == QLatin1String("week")) return Unit::week;
    if (unit == QLatin1String("month")) return Unit::month;
    if (unit == QLatin1String("year")) return Unit::year;
    return std::nullopt;
}

QDateTime advance(const QDateTime& occurrence, qint64 count, Unit unit, int anchorDay) {
    const QDate day = occurrence.date();
    switch (unit) {
    case Unit::day:
        return QDateTime(day.addDays(count), occurrence.time(), Qt::UTC);
    case Unit::week:
        return QDateTime(day.addDays(7 * count), occurrence.time(), Qt::UTC);
    case Unit::month:
    case Unit::year: {
        const qint64 months = unit == Unit::year ? 12 * count : count;
        // Counting months from year 0 carries over December: November 2025 plus 3 is 24300 + 10 +
        // 3 = 24313, which gives year 2026 and month 2.
        const qint64 index = qint64(day.year()) * 12 + (day.month() - 1) + months;
        const int year = int(index / 12);
        const int month = int(index % 12) + 1;
        const int last = QDate(year, month, 1).daysInMonth();
        return QDateTime(QDate(year, month, qMin(anchorDay, last)), occurrence.time(), Qt::UTC);
    }
    }
    return occurrence;
}

QTimeZone zoneNamed(const QString& name) {
    const QByteArray id = name.trimmed().toUtf8();
    if (!id.isEmpty() && QTimeZone::isTimeZoneIdAvailable(id)) return QTimeZone(id);
    return QTimeZone::utc();
}

QDateTime instantOf(const QDateTime& wallClock, const QTimeZone& zone) {
    // Qt may call a time inside a gap invalid: the first valid minute after it stands in.
    for (int minutes = 0; minutes <= 180; minutes += 15) {
        // If 02:30 lies in a gap from 02:00 to 03:00 and is invalid, so is 02:45, and 03:00 is
        // taken.
        const QDateTime shifted = wallClock.addSecs(minutes * 60);
        const QDateTime instant(shifted.date(), shifted.time(), zone);
        if (instant.isValid()) return instant.toUTC();
    }
    return QDateTime(wallClock.date(), wallClock.time(), Qt::UTC);
}

QString wallClockText(const QDateTime& wallClock) {
    return wallClock.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

QDateTime wallClockFrom(const QString& text) {
    QDateTime parsed = QDateTime::fromString(text.left(23), QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    // Text without milliseconds fails the first format. Only its part up to the seconds is read
    // here, so a zone suffix is ignored, not applied.
    if (!parsed.isValid()) parsed = QDateTime::fromString(text.left(19), Qt::ISODate);
    if (!parsed.isValid()) return {};
    return QDateTime(parsed.date(), parsed.time(), Qt::UTC);
}

}  // namespace RecurringSchedule
