/*
 * Turns JSON values into bound SQLite arguments and builds the variable parts of local statements,
 * and converts stored values back or into the local time form. Parts and values are appended in
 * pairs, so the placeholders and the argument list stay in the same order.
 */
#include "repositories/local_sql.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

#include "backend/supabase/database/supa_serialize.h"
#include "platform/sync_client/sync_schema.h"

QString sqlPlaceholders(int count, const QString& separator) {
    QStringList marks;
    for (int i = 0; i < count; ++i) marks << QStringLiteral("?");
    return marks.join(separator);
}

QVariant sqlArgument(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Bool: return value.toBool() ? 1 : 0;
    case QJsonValue::Double: {
        const double d = value.toDouble();
        // JSON has a single number type, so whole values are picked out here: 5.0 becomes the
        // integer 5 and 2.5 stays real. The bound lies just under 2^53, up to which a double holds
        // every whole number exactly; 1e16 is therefore bound as a real.
        if (d == std::trunc(d) && std::abs(d) < 9e15) return value.toInteger(qint64(d));
        return d;
    }
    case QJsonValue::String: return value.toString();
    case QJsonValue::Array: return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object: return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Null:
    case QJsonValue::Undefined: break;
    }
    // An invalid QVariant is bound as SQL NULL.
    return QVariant();
}

QVariantList sqlArguments(const QList<QJsonValue>& values) {
    QVariantList out;
    for (const QJsonValue& v : values) out << sqlArgument(v);
    return out;
}

SqlAssignments sqlAssignments(const QJsonObject& data, const QStringList& allowed, const LocalValueForm& form) {
    SqlAssignments out;
    for (auto it = data.begin(); it != data.end(); ++it) {
        // Column names cannot be bound as arguments, so this list decides which keys may become
        // part of the statement text.
        if (!allowed.contains(it.key())) continue;
        out.parts << quoteIdentifier(it.key()) + QStringLiteral(" = ?");
        out.values << form(it.key(), it.value());
    }
    return out;
}

QJsonObject withTruthValues(QJsonObject row, const QStringList& columns) {
    for (const QString& column : columns) {
        const QJsonValue v = row.value(column);
        // Converts numbers and leaves everything else alone, so a value that is already true or
        // false survives a second pass.
        if (v.isDouble()) row.insert(column, v.toInteger() == 1);
    }
    return row;
}

namespace {

QJsonValue retimed(const QJsonValue& backendText, bool utc) {
    if (!backendText.isString()) return backendText;
    const std::optional<QDateTime> parsed = supaParseDateTime(backendText.toString());
    if (!parsed) return backendText;
    // The instant stays the same while the text may change its day: 22:30 UTC becomes 00:30 of the
    // next day at two hours ahead.
    return supaDateTimeText(utc ? parsed->toUTC() : parsed->toLocalTime());
}

}  // namespace

QJsonValue localTimeText(const QJsonValue& backendText) { return retimed(backendText, false); }
QJsonValue utcTimeText(const QJsonValue& backendText) { return retimed(backendText, true); }
