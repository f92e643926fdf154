/*
 * Converts one JSON value into the matching SqlValue alternative.
 */
#include "platform/sqlite/sql_value_from_json.h"

#include <cmath>

SqlValue sqlValueFromJson(const QJsonValue& v) {
    switch (v.type()) {
    case QJsonValue::Bool: return v.toBool();
    case QJsonValue::String: {
        const QString text = v.toString();
        return text.isEmpty() ? QStringLiteral("") : text;
    }
    case QJsonValue::Double: {
        const double d = v.toDouble();
        // The bound lies below 2^63 (about 9.223e18), so the cast cannot overflow: 3.0 becomes 3,
        // 2.5 stays real.
        if (d == std::trunc(d) && std::abs(d) < 9.2e18) return v.toInteger(qint64(d));
        return d;
    }
    case QJsonValue::Array:
    case QJsonValue::Object: return v;
    default: return std::monostate{};
    }
}
