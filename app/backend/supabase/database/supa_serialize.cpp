/*
 * Writes and reads the backend's date texts and holds the non-template helpers of supaDeserialize.
 * The writer leaves local wall time bare and marks anything else as UTC; the reader tells the two
 * apart by the zone at the end of the text. Unreadable dates and coordinates give nothing, whereas
 * typeMismatch always throws.
 */
#include "backend/supabase/database/supa_serialize.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTimeZone>

#include "kivo/custom_functions/local_day_start.h"
#include "kivo/custom_functions/local_zone.h"

QString supaDateTimeText(const QDateTime& value) {
    const bool utc = value.timeSpec() != Qt::LocalTime;
    const QDateTime shown = utc ? value.toUTC() : value;
    const QDate date = shown.date();
    const QTime time = shown.time();
    const int year = date.year();
    // Year 5 gives "0005", year -5 gives "-000005" and year 12024 gives "+012024".
    const QString yearText = (year >= 0 && year <= 9999)
                                 ? QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'))
                                 : (year < 0 ? QStringLiteral("-") : QStringLiteral("+")) +
                                       QStringLiteral("%1").arg(std::abs(year), 6, 10, QLatin1Char('0'));
    QString text = QStringLiteral("%1-%2-%3T%4:%5:%6.%7")
                       .arg(yearText)
                       .arg(date.month(), 2, 10, QLatin1Char('0'))
                       .arg(date.day(), 2, 10, QLatin1Char('0'))
                       .arg(time.hour(), 2, 10, QLatin1Char('0'))
                       .arg(time.minute(), 2, 10, QLatin1Char('0'))
                       .arg(time.second(), 2, 10, QLatin1Char('0'))
                       .arg(time.msec(), 3, 10, QLatin1Char('0'));
    if (utc) text += QLatin1Char('Z');
    return text;
}

std::optional<QDateTime> supaParseDateTime(const QString& raw) {
    // Groups 1 to 3 hold the date, 4 to 7 the time and 8 the zone. A zone is accepted only after a
    // time; seconds and fraction may be left out and then count as 0.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^\s*(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d+))?)?\s*(Z|z|[+-]\d{2}(?::?\d{2})?)?)?\s*$)"));
    const auto m = pattern.match(raw);
    if (!m.hasMatch()) return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!date.isValid()) return std::nullopt;
    if (m.captured(4).isEmpty()) return localDayStart(date);
    // Pads, then cuts to milliseconds without rounding: "5" becomes "500", "123987" becomes "123",
    // and no fraction becomes "000".
    const QString fraction = (m.captured(7) + QStringLiteral("000")).left(3);
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), fraction.toInt());
    if (!time.isValid()) return std::nullopt;
    const QString zone = m.captured(8);
    if (zone.isEmpty()) return LocalZone::dateTimeAt(LocalZone::wallTimeInstant(date, time));
    int offsetSeconds = 0;
    if (zone.compare(QStringLiteral("Z"), Qt::CaseInsensitive) != 0) {
        QString digits = zone.mid(1);
        // "+05:30" and "+0530" both become "0530", which is 5 * 3600 + 30 * 60 = 19800 seconds;
        // "-03" has no minutes and gives -10800.
        digits.remove(QLatin1Char(':'));
        const int hours = digits.left(2).toInt();
        const int minutes = digits.size() > 2 ? digits.mid(2, 2).toInt() : 0;
        // The pattern checks only the digit count, so an offset such as "+99" is turned away here.
        if (hours > 23 || minutes > 59) return std::nullopt;
        offsetSeconds = (hours * 3600 + minutes * 60) * (zone.startsWith(QLatin1Char('-')) ? -1 : 1);
    }
    return LocalZone::dateTimeAt(QDateTime(date, time, Qt::OffsetFromUTC, offsetSeconds).toMSecsSinceEpoch());
}

namespace supa_detail {

void typeMismatch(const char* wanted, const QJsonValue& value) {
    // QJsonDocument takes only a list or an object at its top, so the value is wrapped in a list
    // and the two brackets are cut off again. The message shows at most 80 bytes of it.
    const QByteArray shown = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    throw SupabaseTypeError(std::string("expected ") + wanted + ", got " + shown.mid(1, shown.size() - 2).left(80).toStdString());
}

std::optional<LatLng> readLatLng(const QJsonValue& value) {
    QJsonObject map;
    if (value.isObject()) {
        map = value.toObject();
    } else if (value.isString()) {
        // The coordinates may also come as a text that itself holds the JSON object.
        const QJsonDocument doc = QJsonDocument::fromJson(value.toString().toUtf8());
        if (!doc.isObject()) return std::nullopt;
        map = doc.object();
    } else {
        return std::nullopt;
    }
    auto pick = [&map](const char* shortKey, const char* longKey) {
        // The short key wins unless it is missing or null: {"lat": null, "latitude": 52.5} gives
        // 52.5, while a "lat" of 0 is kept.
        const QJsonValue first = map.value(QLatin1String(shortKey));
        return first.isNull() || first.isUndefined() ? map.value(QLatin1String(longKey)) : first;
    };
    const QJsonValue lat = pick("lat", "latitude");
    const QJsonValue lng = pick("lng", "longitude");
    if (!lat.isDouble() || !lng.isDouble()) return std::nullopt;
    return LatLng{lat.toDouble(), lng.toDouble()};
}

}  // namespace supa_detail
