/*
 * Flattens an event's parameters into JSON numbers and short strings, then hands the event to the
 * sink's events channel.
 */
#include "platform/analytics/log_firebase_event.h"

#include <QJsonObject>
#include <QStringList>

#include "platform/analytics/analytics_sink.h"

namespace {

constexpr qsizetype kMaxParameterLength = 100;

// Decides by stored type, not by content: a string "12" is no number and stays text. Bool isn't
// listed either, so true is sent as the string "true".
bool isNumber(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// Lists and maps read as "[a, b]" and "{k: v}", the way a person would write them.
QString textForm(const QVariant& value) {
    if (value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList) {
        QStringList items;
        // Recurses, so nested values get the same form: a list holding 1 and the map {a: true}
        // reads "[1, {a: true}]". Map entries come out in key order, because QVariantMap is
        // sorted.
        for (const QVariant& item : value.toList()) items << textForm(item);
        return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    if (value.typeId() == QMetaType::QVariantMap) {
        QStringList entries;
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it) entries << it.key() + QStringLiteral(": ") + textForm(it.value());
        return QLatin1Char('{') + entries.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    if (value.typeId() == QMetaType::Bool) return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.typeId() == QMetaType::QDateTime) return value.toDateTime().toString(Qt::ISODateWithMs);
    return value.toString();
}

}  // namespace

void logFirebaseEvent(const QString& eventName, const QVariantMap& parameters) {
    QJsonObject sent;
    for (auto it = parameters.begin(); it != parameters.end(); ++it) {
        // Tested before conversion, since an invalid or null value would otherwise be sent as an
        // empty string or zero.
        if (it.key().isEmpty() || !it.value().isValid() || it.value().isNull()) continue;
        if (isNumber(it.value())) {
            sent.insert(it.key(), it.value().toDouble());
        } else {
            // The cut applies to the finished text, so a list whose text is 130 characters long
            // loses its end, closing bracket included.
            sent.insert(it.key(), textForm(it.value()).left(kMaxParameterLength));
        }
    }
    AnalyticsSink::instance().record(AnalyticsChannel::Events, eventName, sent);
}
