/*
 * Converts between instants and wall times in a given zone and does the calendar steps on top of
 * that. The steps that yield an instant go through atWallTime(), so its rule for clock changes
 * holds for day starts, day steps and hours alike. Day texts are written and parsed without a
 * zone, and no state is kept between calls.
 */
#include "widget_extension/common/zone_calendar.h"

#include <algorithm>

namespace {

constexpr qint64 kDayMs = 24 * 60 * 60 * 1000;

int offsetAt(const QTimeZone& zone, qint64 utcMs) {
    return zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(utcMs, QTimeZone::utc()));
}

}  // namespace

namespace ZoneCalendar {

QDate dayOf(const QDateTime& instant, const QTimeZone& zone) { return instant.toTimeZone(zone).date(); }

int hourOf(const QDateTime& instant, const QTimeZone& zone) { return instant.toTimeZone(zone).time().hour(); }

QDateTime atWallTime(QDate day, QTime time, const QTimeZone& zone) {
    // The wall time read as if it were UTC; an instant shows it where wall - offset lands
    // on a moment whose offset is that offset.
    const qint64 wall = QDateTime(day, time, QTimeZone::utc()).toMSecsSinceEpoch();
    // Two days on each side exceed any UTC offset, so a clock change that touches this wall time
    // lies inside the window.
    const QDateTime windowStart = QDateTime::fromMSecsSinceEpoch(wall - 2 * kDayMs, QTimeZone::utc());
    const QDateTime windowEnd = QDateTime::fromMSecsSinceEpoch(wall + 2 * kDayMs, QTimeZone::utc());
    const QTimeZone::OffsetDataList transitions = zone.transitions(windowStart, windowEnd);

    QList<int> offsets{offsetAt(zone, windowStart.toMSecsSinceEpoch())};
    for (const auto& t : transitions) offsets.append(t.offsetFromUtc);
    std::optional<qint64> first;
    for (const int offset : offsets) {
        const qint64 candidate = wall - qint64(offset) * 1000;
        // When clocks go from +02:00 to +01:00 at 01:00 UTC, 02:30 has two candidates, 00:30 and
        // 01:30 UTC. Both hold their offset, and the earlier one is kept.
        if (offsetAt(zone, candidate) == offset) first = std::min(first.value_or(candidate), candidate);
    }
    if (first) return QDateTime::fromMSecsSinceEpoch(*first, zone);

    // Skipped: the moment the clock jumped over it is the first time after it.
    int before = offsets.first();
    for (const auto& t : transitions) {
        const qint64 at = t.atUtc.toMSecsSinceEpoch();
        // When clocks go from +01:00 to +02:00 at 01:00 UTC, the wall times from 02:00 up to 03:00
        // are skipped. 02:30 then gives 01:00 UTC, which the zone shows as 03:00.
        if (at + qint64(before) * 1000 <= wall && wall < at + qint64(t.offsetFromUtc) * 1000)
            return QDateTime::fromMSecsSinceEpoch(at, zone);
        before = t.offsetFromUtc;
    }
    return QDateTime(day, time, zone);
}

QDateTime startOfDay(QDate day, const QTimeZone& zone) { return atWallTime(day, QTime(0, 0), zone); }

QDateTime startOfNextDay(const QDateTime& instant, const QTimeZone& zone) {
    return startOfDay(dayOf(instant, zone).addDays(1), zone);
}

QDateTime addDays(const QDateTime& instant, int days, const QTimeZone& zone) {
    const QDateTime local = instant.toTimeZone(zone);
    return atWallTime(local.date().addDays(days), local.time(), zone);
}

QDateTime atHourOfDay(const QDateTime& instant, int hour, const QTimeZone& zone) {
    return atWallTime(dayOf(instant, zone), QTime(hour, 0), zone);
}

qint64 wholeDaysBetween(QDate from, QDate to) { return from.daysTo(to); }

QString dayText(QDate day) { return day.toString(QStringLiteral("yyyy-MM-dd")); }

std::optional<QDate> parseDayText(const QString& text) {
    // Checked by hand: the providers run on several threads and share no parser.
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-') return std::nullopt;
    // isDigit() also accepts the digits of other scripts; the bound at '9' leaves only the ASCII
    // ones.
    for (const int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!text[i].isDigit() || text[i].unicode() > u'9') return std::nullopt;
    const QDate day(text.left(4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt());
    // Turns away well-formed texts that name no real day, such as "2023-02-30".
    if (!day.isValid()) return std::nullopt;
    return day;
}

}  // namespace ZoneCalendar
